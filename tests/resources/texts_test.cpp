// Texts as the program shows or writes them: captions, messages, report
// templates and default lists exactly as quoted, prompts in their two parts,
// the notices with the installation's contacts, and the title buffer.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/resources/library_test.h"

namespace res_test {
namespace {

// Compares the texts of the loaded library with literals. Captions and labels come from the dialog
// templates through FindDialog; all other texts come from LoadString by key, either as a whole
// string or copied into a buffer of the caller. Most comparisons are exact, so blanks, ampersands,
// line breaks and misspellings in the literals are part of the expectation, and a text changed in
// the library must be changed here as well. Lists and long texts are checked by their parts
// instead.
class resTexts : public LibraryTest {};

// Case and accents must match. An empty part is found at position 0 and so counts as held.
bool Holds(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

TEST_F(resTexts, TemplatesCarryTheirCaptions) {
  struct Case {
    int dialog;
    std::u16string_view caption;
  };
  // An empty caption is an expectation too: the dialog must exist and must have no caption.
  const Case cases[] = {
      {100, u"À propos de Talvero"}, {129, u""}, {130, u""}, {131, u""}, {132, u""}, {133, u""},
      {134, u"Gestion des tables"}, {135, u""}, {136, u"Écriture"},
      {137, u"Buchungen löschen / archivieren"}, {138, u""}, {139, u""},
      {140, u"Opérations prévues"}, {141, u""}, {142, u"Paramètres"},
      {153, u"Paramètres des devises"}, {154, u""}, {155, u"Frais de voyage"},
      {156, u"Bericht - Reiseausgaben"}, {157, u"Saisir des notes"}, {158, u""},
      {159, u"Écritures - filtres/rapports"}, {161, u"Répartition"}, {163, u"Transfert"},
      {167, u"Traiter voyage"}, {168, u"Administration BD"}, {169, u"Mot de passe"},
      {170, u"Affichage de l'alarme"}, {171, u"Mot de passe"}, {172, u"Opérations prévues"},
      {173, u"Avertissement"}, {174, u"Opérations - rappel"}, {175, u"Frais de voyage"},
      {176, u"Reiseausgaben erfassen"}, {177, u""}, {178, u"Opérations prévues - filtre"},
      {179, u"Voyages - filtres/rapports"}, {180, u"Frais de voyage - filtres/rapports"},
      {181, u"Limites/budgets"}, {182, u"Frais de voyage"}, {183, u"Multimedfia"},
  };
  for (const Case& c : cases) {
    const ui::DialogTemplate* dialog = chain().FindDialog(c.dialog);
    ASSERT_NE(dialog, nullptr) << c.dialog;
    EXPECT_EQ(dialog->caption, c.caption) << "dialog " << c.dialog;
  }
}

// Labels and button texts as the screens show them, trailing blanks and
// misspellings included.
TEST_F(resTexts, TemplatesShowTheirLabelsAsWritten) {
  struct Case {
    int dialog;
    std::u16string_view text;
  };
  // A dialog may have several rows; each row is looked up on its own.
  const Case cases[] = {
      {100, u"Talvero version 3.0"},
      {131, u"Über&nehmen"},
      {131, u"Ne&ues Feld"},
      {132, u"Suppr. affectation &images"},
      {133, u"Nur nicht absetzbare Ausgaben"},
      {135, u"Stammd. ActionKey - vom Grid ueberdeckt"},
      {136, u"= 1200.21 $"},
      {138, u"&Konto  "},
      {139, u"&Währung  "},
      {139, u"= 1200.00 DM"},
      {139, u"Liste &aller geplanten Zahlungen"},
      {140, u"(1.) Échéance pmnt"},
      {140, u"= 1200.32 $"},
      {141, u"Abbruch"},
      {153, u"Définissez d'abord votre devise de base !"},
      {154, u"Kilometerpauschale"},
      {163, u"Dé&pense"},
      {168, u"Attention : lorsqu'une base de données est supprimée, ses données ne sont plus disponibles."},
      {169, u"Veuillez saisir votre mot de passe"},
      {170, u"Afficher au lancement du programme"},
      {172, u"Afficher le rappel au lancement du programme."},
      {173, u"La limite a été dépassée pour les catégories affichées."},
      {180, u"uniquemement non déductibles"},
      {183, u"Suppr. &images"},
  };
  for (const Case& c : cases) {
    const ui::DialogTemplate* dialog = chain().FindDialog(c.dialog);
    ASSERT_NE(dialog, nullptr) << c.dialog;
    // The text may belong to any control of the dialog, so ids and positions do not matter here.
    // The whole text is compared: "&Konto" without its two trailing blanks would not match.
    EXPECT_TRUE(std::ranges::any_of(dialog->controls,
                                    [&](const ui::ControlTemplate& control) { return control.text == c.text; }))
        << "dialog " << c.dialog;
  }
}

TEST_F(resTexts, QuotedTextsAreExact) {
  struct Case {
    int key;
    std::u16string_view text;
  };
  // Line breaks differ from text to text and must stay as they are: 32828 uses \n, 32838 uses \r\n
  // and 32850 uses \n\r. Literals on successive lines are joined with nothing between them, so the
  // blank that ends one piece is the only gap before the next word. The report pieces are raw
  // literals, in which a backslash stands for itself and each run of blanks counts.
  const Case cases[] = {
      {128, u"Talvero \n\nTalvero\n\n\nTalvero.Document\nTalvero  Document\n"},
      {1001, u"Talvero "},
      {1002, u"Les dernières modifications n'ont pas pu être exécutées.\n"
             u"Voulez-vous quand même fermer le programme ?"},
      {1021, u"<aucune>"},
      {1026, u"tous les 15 jours"},
      {1027, u"Souhaitez-vous réellement supprimer la saisie ?"},
      {1033, u"<Tout>"},
      {32786, u"Enregistrer les modifications effectuées.\nEnregistrer maintenant"},
      {32795, u"Fichiers WAV (*.wav)|*.wav|Tous les fichiers (*.*)|*.*||"},
      {32828, u"Le rapport généré est temporaire. Il sera supprimé automatiquement à la fin du "
              u"programme.\nSi vous souhaitez sauvegarder le rapport, utilisez l'option "
              u"\"Enregistrer sous...\" dans le menu \"Fichier\" et enregistrez le rapport sous un "
              u"autre nom."},
      {32838, u"La date choisie se situe dans l'avenir. Notez que cette\r\nécriture ne sera visible "
              u"que lorsque cette date sera atteinte\r\nou dépassée. Si vous ne le souhaitez pas,\r\n"
              u"modifiez la date selon vos besoins."},
      {32842, u"[Nouvelle saisie]"},
      {32850, u"Aucun facteur n'a été affecté à cette devise.\n\rDéfinissez ce facteur via l'option "
              u"Devises correspondante.\n\rPour cette opération, c'est le facteur standard \"1\" qui "
              u"sera utilisé !"},
      {57345, u"Prêt"},
      {61210, u"Souhaitez-vous réellement supprimer la base de données '%1' ?"},
      {61215, u"Mot de passe incorrect !"},
      {61235, u"R/D"},
      {61247, u"Already booked ? Want to book again ?"},
      {1501, u"}"},
      {1506, uR"(\cell )"},
      {1510, uR"(\trowd\pard\intbl\plain\fs16\b\i   \ul\qr\cf2Total:  )"},
      {1520, uR"(\pard\plain\fs16\trowd\cellx1500\cellx10000\pard\intbl\plain\fs16 Notes :\cell )"},
      {1521, uR"(\pard\plain\fs16\cf2\b\ul\qr Somme : )"},
      {10037, u"0,70, 0,52"},
      {10045, u"70, 120"},
      {10052, u"Objet, Contrat, Dîner"},
  };
  // A plain expectation, so one wrong text does not hide those after it.
  for (const Case& c : cases) EXPECT_EQ(chain().LoadString(c.key), c.text) << "string " << c.key;

  // The head of a report is checked at its start, at its document information and at its end; what
  // lies between may change without failing the test.
  const std::u16string head = chain().LoadString(1500);
  EXPECT_TRUE(head.starts_with(uR"({\rtf1\ansi\ansicpg1252\uc1\deff1)")) << "string 1500";
  EXPECT_TRUE(Holds(head, uR"({\info{\title Report}{\author Domuria}{\*\company Quorvix}})"));
  EXPECT_TRUE(head.ends_with(uR"(\margt3000\margb1000)")) << "string 1500";
}

// Entries of a default list: pieces between commas, except that a comma
// between two digits is a decimal comma inside its entry.
std::vector<std::u16string> Entries(std::u16string_view list) {
  const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  // Starting with one empty entry keeps back() valid from the first character on. It also means
  // that an empty list gives one empty entry, not none, and that a comma at the very end adds an
  // empty last entry.
  std::vector<std::u16string> entries(1);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The bounds come first because both neighbours are read. In "0,70, 0,52" the first comma
    // stands between 0 and 7 and stays; the second is followed by a blank and splits; the third
    // stays again. The result is "0,70" and "0,52".
    const bool decimal =
        i > 0 && i + 1 < list.size() && list[i] == u',' && digit(list[i - 1]) && digit(list[i + 1]);
    if (list[i] == u',' && !decimal) {
      entries.emplace_back();
    } else if (list[i] != u' ' || !entries.back().empty()) {
      // A decimal comma arrives here as well and is kept like a letter. Only blanks before an
      // entry's first character are dropped; those inside, as in "Voyage pour achats", remain, and
      // so would blanks at its end.
      entries.back() += list[i];
    }
  }
  return entries;
}

TEST_F(resTexts, DefaultListsHoldTheEntriesOfANewDatabase) {
  struct Case {
    int key;
    std::size_t entries;
    std::u16string_view first;
    std::u16string_view last;
  };
  // Only the number of entries and the two ends are checked, not those in the middle. The blank
  // after the comma matters for numbers: "70, 120" is two entries, while "70,120" would be one.
  const Case cases[] = {
      {10019, 18, u"Privé", u"Autres"},        {10020, 7, u"Salaire", u"Autres"},
      {10023, 8, u"Porte-monnaie", u"Réserve"}, {10034, 3, u"Vacances", u"Voyage pour achats"},
      {10035, 36, u"Mark allemand (DEM)", u"Colon costaricain (CRC)"},
      {10037, 2, u"0,70", u"0,52"},             {10044, 1, u"40", u"40"},
      {10045, 2, u"70", u"120"},                {10046, 3, u"Train", u"Automobile"},
      {10052, 3, u"Objet", u"Dîner"},
  };
  for (const Case& c : cases) {
    const std::vector<std::u16string> entries = Entries(chain().LoadString(c.key));
    // A wrong count ends the test here, since the first and last entries would then tell little.
    ASSERT_EQ(entries.size(), c.entries) << "string " << c.key;
    EXPECT_EQ(entries.front(), c.first) << "string " << c.key;
    EXPECT_EQ(entries.back(), c.last) << "string " << c.key;
  }
}

TEST_F(resTexts, PromptsHoldAStatusBarTextAndATooltip) {
  std::vector<int> prompts = {32790, 32797, 32843, 32844, 57632, 57633, 57634, 57635,
                              57637, 57643, 57644, 57664, 57665, 57670};
  // Adds the keys from 32771 to 32786 except 32777, fifteen in all, to the fourteen listed above.
  for (int key = 32771; key <= 32786; ++key) {
    if (key != 32777) prompts.push_back(key);
  }
  for (int key : prompts) {
    const std::u16string text = chain().LoadString(key);
    const std::size_t line_break = text.find(u'\n');
    // This must stop the test: with npos, line_break + 1 would wrap round to 0 and the checks
    // below would look at the wrong place.
    ASSERT_NE(line_break, std::u16string::npos) << "string " << key;
    // A break at position 0 would leave the status bar text empty, and a break as the last
    // character would leave the tooltip empty. A second break is refused too. String 32786 passes
    // with "Enregistrer maintenant" as its tooltip.
    EXPECT_GT(line_break, 0u) << "string " << key;
    EXPECT_LT(line_break + 1, text.size()) << "string " << key;
    EXPECT_EQ(text.find(u'\n', line_break + 1), std::u16string::npos) << "string " << key;
  }
}

TEST_F(resTexts, NoticesNameTheContactsOfTheInstallation) {
  // The expected contacts are macros, so the test follows the configured values. They must expand
  // to char16_t text, because they are converted to a u16string_view here and to a u16string
  // below.
  EXPECT_TRUE(Holds(chain().LoadString(1012), TALVERO_MAKER_WEB_SITE));
  EXPECT_TRUE(Holds(chain().LoadString(1014), TALVERO_MAKER_WEB_SITE));
  EXPECT_TRUE(Holds(chain().LoadString(1014), TALVERO_SUPPORT_ADDRESS));
  // The recorder "Standard" stands for is the installation's too.
  EXPECT_EQ(chain().LoadString(32833), std::u16string(TALVERO_STANDARD_RECORDER));
}

// The window title is read into a buffer of 63 characters, terminator
// included: a longer text keeps its first 62 characters.
TEST_F(resTexts, TitleBufferKeepsAtMostSixtyTwoCharacters) {
  char16_t buffer[63];
  // The result counts the characters copied without the terminator: seven letters and the trailing
  // blank.
  EXPECT_EQ(chain().LoadString(1001, buffer, 63), 8);
  // The view is built from a bare pointer and reads up to the terminator, so this also checks that
  // one was written.
  EXPECT_EQ(std::u16string_view(buffer), u"Talvero ");

  const std::u16string long_text = chain().LoadString(1002);
  // Makes sure that the text is really too long for the buffer; otherwise nothing would be cut and
  // the checks below would prove nothing.
  ASSERT_GT(long_text.size(), 62u);
  // 62 characters and the terminator fill the 63 places exactly.
  EXPECT_EQ(chain().LoadString(1002, buffer, 63), 62);
  EXPECT_EQ(std::u16string_view(buffer), std::u16string_view(long_text).substr(0, 62));
}

}  // namespace
}  // namespace res_test
