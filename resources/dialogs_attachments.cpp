// Templates of the picture and voice attachments: the wide view, the narrow
// dialog with the same fields, and the recorder and player settings.

#include "resources/layout.h"
#include "resources/library_parts.h"

namespace res::parts {
namespace {

using namespace layout;
using namespace multimedia;
using ui::kIdCancel;
using ui::kIdOk;

// The booking's fields in two columns; each path with its buttons below it,
// three to a row so that their texts fit; a removal button stands in the
// right-hand column.
constexpr Column kViewLeft{.x = kMargin, .width = 205, .label_width = 80};
// Ends at 217 + 205 = 422. Its width and label width equal those of kViewLeft, so the fields of
// both columns come out equally wide.
constexpr Column kViewRight{.x = 217, .width = 205, .label_width = 80};
// One column across both halves, for the long paths and their button rows. Its right edge is
// kMargin + 418, so its width has to follow when kViewRight is moved or resized.
constexpr Column kViewPaths{.x = kMargin, .width = 418, .label_width = 100};
// Rows 0 and 1 hold the booking's fields, rows 2 and 3 the picture, rows 4 to 6 the voice message.
// The voice message has four buttons, one more than a row takes, so its removal button goes to row
// 6, in the third cell, right under the recording button. All six edits are read-only: the user
// changes a path through the buttons, not by typing. The type's caption is a Text with an ID,
// unlike the plain Labels, so that code can address it.
constexpr ControlTemplate kMultimediaView[] = {
    TabStrip(),
    Label(u"&Date de pièce", kViewLeft.Label(kWideRows, 0)),
    ReadOnlyEdit(IDC_DATE, kViewLeft.Field(kWideRows, 0)),
    Label(u"&N° de pièce", kViewRight.Label(kWideRows, 0)),
    ReadOnlyEdit(IDC_DOCUMENT_NUMBER, kViewRight.Field(kWideRows, 0)),
    Label(u"&Bénéficiaire/payeur", kViewLeft.Label(kWideRows, 1)),
    ReadOnlyEdit(IDC_NAME, kViewLeft.Field(kWideRows, 1)),
    Text(IDC_TYPE_LABEL, u"Type de &dépense", kViewRight.Label(kWideRows, 1)),
    ReadOnlyEdit(IDC_TYPE, kViewRight.Field(kWideRows, 1)),
    Label(u"Chemin de l'&image", kViewPaths.Label(kWideRows, 2)),
    ReadOnlyEdit(IDC_PICTURE_PATH, kViewPaths.Field(kWideRows, 2)),
    Button(IDC_SELECT_PICTURE, u"&Sélectionner une image ...", kViewPaths.Cell(kWideRows, 3, 0, 3)),
    Button(IDC_SHOW_PICTURE, u"&Afficher une image ...", kViewPaths.Cell(kWideRows, 3, 1, 3)),
    Button(IDC_UNLINK_PICTURE, u"Suppr. affectation &images", kViewPaths.Cell(kWideRows, 3, 2, 3)),
    Label(u"Chemin du &message vocal", kViewPaths.Label(kWideRows, 4)),
    ReadOnlyEdit(IDC_VOICE_PATH, kViewPaths.Field(kWideRows, 4)),
    Button(IDC_SELECT_VOICE, u"Séle&ctionner un message vocal ...", kViewPaths.Cell(kWideRows, 5, 0, 3)),
    Button(IDC_PLAY_VOICE, u"Écou&ter un message vocal ...", kViewPaths.Cell(kWideRows, 5, 1, 3)),
    Button(IDC_RECORD_VOICE, u"En&registrer un message vocal ...", kViewPaths.Cell(kWideRows, 5, 2, 3)),
    Button(IDC_UNLINK_VOICE, u"Suppr. affectation &messages voc.", kViewPaths.Cell(kWideRows, 6, 2, 3)),
};

// The same fields one under the other; the buttons take the whole width.
constexpr Column kDialogColumn = NarrowColumn(76);
// Uses the same control IDs as kMultimediaView, without the tab strip, so a control added to one
// layout usually belongs in the other too. Six fields and seven buttons, each on a row of its own,
// fill rows 0 to 12, which is why the dense rows are used. The picture's removal button has a
// shorter text here than in the wide view.
constexpr ControlTemplate kMultimedia[] = {
    Label(u"&Date de pièce", kDialogColumn.Label(kDenseRows, 0)),
    ReadOnlyEdit(IDC_DATE, kDialogColumn.Field(kDenseRows, 0)),
    Label(u"&N° de pièce", kDialogColumn.Label(kDenseRows, 1)),
    ReadOnlyEdit(IDC_DOCUMENT_NUMBER, kDialogColumn.Field(kDenseRows, 1)),
    Label(u"&Bénéficiaire/payeur", kDialogColumn.Label(kDenseRows, 2)),
    ReadOnlyEdit(IDC_NAME, kDialogColumn.Field(kDenseRows, 2)),
    Text(IDC_TYPE_LABEL, u"Type de &dépense", kDialogColumn.Label(kDenseRows, 3)),
    ReadOnlyEdit(IDC_TYPE, kDialogColumn.Field(kDenseRows, 3)),
    Label(u"Chemin de l'&image", kDialogColumn.Label(kDenseRows, 4)),
    ReadOnlyEdit(IDC_PICTURE_PATH, kDialogColumn.Field(kDenseRows, 4)),
    Button(IDC_SELECT_PICTURE, u"&Sélectionner une image ...", kDialogColumn.Whole(kDenseRows, 5)),
    Button(IDC_SHOW_PICTURE, u"&Afficher une image ...", kDialogColumn.Whole(kDenseRows, 6)),
    Button(IDC_UNLINK_PICTURE, u"Suppr. &images", kDialogColumn.Whole(kDenseRows, 7)),
    Label(u"Chemin du &message vocal", kDialogColumn.Label(kDenseRows, 8)),
    ReadOnlyEdit(IDC_VOICE_PATH, kDialogColumn.Field(kDenseRows, 8)),
    Button(IDC_SELECT_VOICE, u"Séle&ctionner un message vocal ...", kDialogColumn.Whole(kDenseRows, 9)),
    Button(IDC_PLAY_VOICE, u"Écou&ter un message vocal ...", kDialogColumn.Whole(kDenseRows, 10)),
    Button(IDC_RECORD_VOICE, u"En&registrer un message vocal ...", kDialogColumn.Whole(kDenseRows, 11)),
    Button(IDC_UNLINK_VOICE, u"Suppr. affectation &messages voc.", kDialogColumn.Whole(kDenseRows, 12)),
};

// Each program: its label, its path, then "Standard" and "Parcourir ...".
constexpr ui::Rect kSettingsRect{0, 0, 155, 100};
// Only Whole and Cell are called on this column, not Label or Field: the captions stand above
// their edits instead of beside them.
constexpr Column kSettingsColumn = NarrowColumn(0);
// Two blocks of three rows, the recorder in rows 0 to 2 and the player in rows 3 to 5, with the
// check box and the browse button sharing the last row of each. OK and Cancel are placed from
// kSettingsRect, so they follow when the box is resized, while the rows above stay where they are.
constexpr ControlTemplate kSettings[] = {
    Label(u"Chemin de l'enregistreur", kSettingsColumn.Whole(kNarrowRows, 0)),
    Edit(multimedia_settings::IDC_RECORDER_PATH, kSettingsColumn.Whole(kNarrowRows, 1)),
    CheckBox(multimedia_settings::IDC_RECORDER_STANDARD, u"Standard", kSettingsColumn.Cell(kNarrowRows, 2, 0, 2)),
    Button(multimedia_settings::IDC_RECORDER_BROWSE, u"Parcourir ...", kSettingsColumn.Cell(kNarrowRows, 2, 1, 2)),
    Label(u"Chemin du lecteur", kSettingsColumn.Whole(kNarrowRows, 3)),
    Edit(multimedia_settings::IDC_PLAYER_PATH, kSettingsColumn.Whole(kNarrowRows, 4)),
    CheckBox(multimedia_settings::IDC_PLAYER_STANDARD, u"Standard", kSettingsColumn.Cell(kNarrowRows, 5, 0, 2)),
    Button(multimedia_settings::IDC_PLAYER_BROWSE, u"Parcourir ...", kSettingsColumn.Cell(kNarrowRows, 5, 1, 2)),
    DefaultButton(kIdOk, u"OK", BottomButton(kSettingsRect, 0, 2)),
    Button(kIdCancel, u"Annuler", BottomButton(kSettingsRect, 1, 2)),
};

// Each row joins a dialog ID, a caption, a rectangle and a control table. The rectangle must be
// the one that the table's BottomButton calls use, as with kSettingsRect, or the buttons miss the
// bottom edge.
constexpr ui::DialogTemplate kDialogs[] = {
    {IDD_MULTIMEDIA_VIEW, u"", kWide, kMultimediaView},
    {IDD_MULTIMEDIA, u"Multimedfia", kNarrow, kMultimedia},
    {IDD_MULTIMEDIA_SETTINGS, u"Paramètres", kSettingsRect, kSettings},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run and callers need no
// copy.
std::span<const ui::DialogTemplate> AttachmentDialogs() { return kDialogs; }

}  // namespace res::parts
