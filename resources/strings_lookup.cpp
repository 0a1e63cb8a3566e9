// Default contents of the lookup tables, one comma-separated list per table
// under the table's number + 9000. A comma between two digits is a decimal
// comma and stays inside its entry ("0,70, 0,52" holds two entries).

#include "resources/library_parts.h"
#include "resources/resource_ids.h"

namespace res::parts {
namespace {

// Holds the French starting entries for the lookup tables, and LookupDefaultStrings hands the
// whole array out as one span. Adjacent literals join without anything between them, so a piece
// that continues on the next line must end in ", "; otherwise "Nourriture" and "Sport" would
// become one entry. In the currency list the code stands in parentheses, the form
// ExtractCurrencyCode in store/currency.cpp reads: "Euro (EUR)" gives "EUR". A new currency needs
// the same form, and no entry text may contain a comma of its own unless it stands between two
// digits.
constexpr ui::StringEntry kLookupDefaultStrings[] = {
    {IDS_DEFAULTS_EXPENSE_TYPES,
     u"Privé, Impôts, Assurances, Loyers, Santé, Cosmétique, Habillement, Nourriture, "
     u"Sport, Voyages, Loisirs, Automobile, Affaires, Intérêts, Outils de travail, "
     u"Logement, Stock initial, Autres"},
    {IDS_DEFAULTS_INCOME_TYPES,
     u"Salaire, Loyers, Privé, Intérêts, Dividendes, Stock initial, Autres"},
    {IDS_DEFAULTS_ACCOUNTS,
     u"Porte-monnaie, Compte courant1, Compte courant2, Dépôt1, Dépôt2, Caisse, "
     u"Argent de poche, Réserve"},
    {IDS_DEFAULTS_TRIP_PURPOSES, u"Vacances, Voyage pour affaires, Voyage pour achats"},
    {IDS_DEFAULTS_CURRENCIES,
     u"Mark allemand (DEM), Euro (EUR), Dollar australien (AUD), "
     u"Schilling autrichien (ATS), Franc belge (BEF), Real brésilien (BRE), "
     u"Dollar canadien (CAD), Couronne danoise (DKK), Mark finlandais (FIM), "
     u"Franc français (FRF), Drachme grecque (GRD), Dollar de Hong-Kong (HKD), "
     u"Couronne islandaise (ISK), Livre irlandaise (IEP), Lire italienne (ITL), "
     u"Livre britannique (GBP), Yen japonnais (JPY), Franc luxembourgeois (LUF), "
     u"Florin néerlandais (NLG), Dollar néo-zélandais (NZD), Couronne norvégienne (NOK), "
     u"Escudo portugais (PTE), Rouble russe (SUR), Dollar de Singapour (SGD), "
     u"Rand sud-africain (ZAR), Won sud-coréen (KPW), Peseta espagnole (ESP), "
     u"Couronne suédoise (SEK), Franc suisse (CHF), Dollar de Taiwan (TWD), "
     u"Dollar américain (USD), Peso argentin (ARS), Peso chilien (CLP), "
     u"Peso colombien (COP), Bolivar vénézuélien (VEB), Colon costaricain (CRC)"},
    {IDS_DEFAULTS_MILEAGE_ALLOWANCES, u"0,70, 0,52"},
    {IDS_DEFAULTS_SUBSISTENCE_ALLOWANCES, u"40"},
    {IDS_DEFAULTS_LODGING_ALLOWANCES, u"70, 120"},
    {IDS_DEFAULTS_TRANSPORT, u"Train, Avion, Automobile"},
    // Lists that no table uses.
    {IDS_DEFAULTS_TRIP_REASONS, u"Réunion, Salon, Formation, Visite client"},
    {IDS_DEFAULTS_TRIP_GOALS, u"Vacances, Affaires, Achats, Famille"},
    {IDS_DEFAULTS_OBJECTS, u"Objet, Contrat, Dîner"},
};

}  // namespace

// The span's length follows from the array, so adding an entry needs no change here. Array and
// literals have static storage, so the view stays valid while the program runs.
std::span<const ui::StringEntry> LookupDefaultStrings() { return kLookupDefaultStrings; }

}  // namespace res::parts
