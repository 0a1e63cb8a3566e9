// Templates of the program shell: the about box, the two bare wide forms,
// the desktop notice, the password dialogs and database administration.

#include "resources/layout.h"
#include "resources/library_parts.h"

namespace res::parts {
namespace {

using namespace layout;
using ui::kIdOk;
namespace style = ui::style;

// The OK button is centred by hand: (150 - 40) / 2 = 55. The notice and the password prompt have
// the same width and button, so changing a width means recomputing that x.
constexpr ui::Rect kAboutRect{0, 0, 150, 62};
constexpr ControlTemplate kAbout[] = {
    Bitmap(IDB_LOGO, {8, 8, 21, 20}),
    Label(u"Talvero version 3.0", {36, 10, 106, 10}),
    Label(u"Livre de comptes du ménage", {36, 22, 106, 10}),
    DefaultButton(kIdOk, u"OK", {55, 43, 40, kButtonHeight}),
};

constexpr ControlTemplate kTabsOnly[] = {TabStrip()};

constexpr ui::Rect kDesktopNoticeRect{0, 0, 150, 92};
// Adjacent literals join into one text, and \n\n starts a new paragraph. The text block ends at 6
// + 62 = 68, so a longer text needs a taller block and a lower button.
constexpr ControlTemplate kDesktopNotice[] = {
    Label(u"Buchungen werden mit dem Desktop-Programm Talvero Connector gelöscht und "
          u"archiviert. Dort erstellen Sie auch die vollständige Datensicherung.\n\n"
          u"Verbinden Sie dazu das Gerät mit Ihrem PC.",
          {6, 6, 138, 62}),
    DefaultButton(kIdOk, u"OK", {55, 73, 40, kButtonHeight}),
};

// Delete stands alone in slot 2 of 3, at the right; the other two slots stay empty.
constexpr ControlTemplate kDatabaseAdmin[] = {
    Label(u"Attention : lorsqu'une base de données est supprimée, ses données ne sont plus "
          u"disponibles.",
          {kMargin, 3, 147, 28}),
    ListBox(database_admin::IDC_DATABASES, {kMargin, 34, 147, 102}),
    Button(database_admin::IDC_DELETE, u"Supprimer", BottomButton(kNarrow, 2, 3)),
};

constexpr ui::Rect kPasswordRect{0, 0, 150, 58};
// The style must stay qualified: inside this initializer a bare kPassword would name the array
// itself.
constexpr ControlTemplate kPassword[] = {
    Label(u"Veuillez saisir votre mot de passe", {6, 6, 138, 10}),
    Edit(password::IDC_PASSWORD, {6, 18, 138, 12}, style::kPassword),
    DefaultButton(kIdOk, u"OK", {55, 38, 40, kButtonHeight}),
};

// Labels stand above their fields: the texts are too long to share a row.
constexpr ui::Rect kPasswordSettingsRect{0, 0, 155, 90};
constexpr Rows kSettingsRows = kNarrowRows;
// With no label part, captions and fields both take a whole row, which is why the controls below
// use Whole.
constexpr Column kSettings = NarrowColumn(0);
constexpr ControlTemplate kPasswordSettings[] = {
    CheckBox(password::IDC_ACTIVE, u"Activer protection mot de passe", kSettings.Whole(kSettingsRows, 0)),
    Label(u"Mot de passe", kSettings.Whole(kSettingsRows, 1)),
    Edit(password::IDC_PASSWORD, kSettings.Whole(kSettingsRows, 2), style::kPassword),
    Label(u"Confirmer le mot de passe", kSettings.Whole(kSettingsRows, 3)),
    Edit(password::IDC_CONFIRMATION, kSettings.Whole(kSettingsRows, 4), style::kPassword),
    DefaultButton(kIdOk, u"OK", BottomButton(kPasswordSettingsRect, 0, 2)),
    Button(password::IDC_QUIT, u"Quitter", BottomButton(kPasswordSettingsRect, 1, 2)),
};

// The empty view has no controls, not even a tab strip, so code that walks a template must accept
// an empty list.
constexpr ui::DialogTemplate kDialogs[] = {
    {IDD_ABOUT, u"À propos de Talvero", kAboutRect, kAbout},
    {IDD_TABS_ONLY_VIEW, u"", kWide, kTabsOnly},
    {IDD_EMPTY_VIEW, u"", kWide, {}},
    {IDD_DESKTOP_NOTICE, u"Buchungen löschen / archivieren", kDesktopNoticeRect, kDesktopNotice},
    {IDD_DATABASE_ADMIN, u"Administration BD", kNarrow, kDatabaseAdmin},
    {IDD_PASSWORD, u"Mot de passe", kPasswordRect, kPassword},
    {IDD_PASSWORD_SETTINGS, u"Mot de passe", kPasswordSettingsRect, kPasswordSettings},
};

}  // namespace

std::span<const ui::DialogTemplate> ShellDialogs() { return kDialogs; }

}  // namespace res::parts
