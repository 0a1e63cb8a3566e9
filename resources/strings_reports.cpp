// The report document templates: pieces of rich text that the report writer
// puts together. Each is written out exactly as stored, so every backslash
// and every trailing blank belongs to the text (raw literals keep them).

#include "resources/library_parts.h"
#include "resources/resource_ids.h"

namespace res::parts {
namespace {

// Supplies the RTF fragments from which a report is assembled, with ReportStrings giving access to
// them. IDS_RTF_HEAD opens the outermost group and IDS_RTF_END closes it, so whatever comes
// between must keep its braces balanced. A table row is built from a row start, which sets the
// column edges with \cellx, then cell texts with cell ends, then a row end. IDS_RTF_LIST_ROW sets
// four edges, so it takes three cell ends plus IDS_RTF_ROW_END, which closes the fourth cell
// itself. A blank after a control word ends that word and does not print.
constexpr ui::StringEntry kReportStrings[] = {
    {IDS_RTF_HEAD,
     uR"({\rtf1\ansi\ansicpg1252\uc1\deff1\deflang1033\deflangfe1031{\fonttbl{\f0)"
     uR"(\froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}{\f1)"
     uR"(\fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204}Arial;}}{\colortbl;)"
     uR"(\red0\green0\blue0;\red255\green0\blue0;\red0\green255\blue0;\red0\green0)"
     uR"(\blue255;\red0\green255\blue255;}{\info{\title Report}{\author Domuria}{\*)"
     uR"(\company Quorvix}}\paperw12000\paperh17000\margl1000\margr1000\margt3000)"
     uR"(\margb1000)"},
    {IDS_RTF_END, uR"(})"},
    {IDS_RTF_BLANK_LINES, uR"(\pard\plain {\par\par})"},
    {IDS_RTF_LIST_TITLE,
     uR"(\pard\plain \b\f1\lang1031\ql Analyse \ldblquote Talvero\rdblquote\par)"},
    {IDS_RTF_FILTER_HEADER,
     uR"(\trowd \cellx3000\cellx6000\cellx8000\pard\plain\intbl\b\f1\fs16Statut)"
     uR"(\cell Période\cell Critère\cell \row)"},
    {IDS_RTF_FILTER_ROW, uR"(\trowd\cellx3000\cellx6000\cellx8000\pard\plain\intbl\f1\fs16)"},
    {IDS_RTF_CELL, uR"(\cell )"},
    {IDS_RTF_ROW_END, uR"(\cell\row)"},
    {IDS_RTF_LINE, uR"(\line)"},
    {IDS_RTF_LIST_HEADER,
     uR"(\trowd\cellx2000\cellx4000\cellx6000\cellx8000\pard\intbl\plain\fs16\b\i)"
     uR"(\cf2Du / au\cell Objet\cell Date\cell Montant\cell\row)"},
    {IDS_RTF_TOTAL, uR"(\trowd\pard\intbl\plain\fs16\b\i   \ul\qr\cf2Total:  )"},
    {IDS_RTF_CELL_RIGHT, uR"(\cell\qr )"},
    {IDS_RTF_LIST_ROW, uR"(\trowd\cellx2000\cellx4000\cellx6000\cellx8000\pard\intbl\plain\fs16 )"},
    {IDS_RTF_TRAVEL_TITLE,
     uR"(\pard\plain \b\f1\lang1031\ql Analyse \ldblquote Frais de voyage \rdblquote)"
     uR"(\par\par\par)"},
    {IDS_RTF_TRIP_HEADER,
     uR"(\trowd \cellx3000\cellx6237\cellx10000\pard\plain\fs16\intbl\b\f1)"
     uR"(\fs16Voyage / classeur\cell But\cell Dépenses\cell \row)"},
    {IDS_RTF_DAYS_HEADER,
     uR"(\pard\plain\fs16{\par\par}\trowd\cellx2000\cellx4000\cellx6000\cellx8000)"
     uR"(\cellx10000\pard\intbl\plain\fs16\b\i\cf2Départ\cell Arrivée\cell Jours)"
     uR"(\cell Forfait\cell Montant\cell\row)"},
    {IDS_RTF_KM_HEADER,
     uR"(\pard\plain\fs16 {\par}\trowd\cellx2000\cellx4000\cellx6000\cellx8000)"
     uR"(\cellx10000\pard\intbl\plain\fs16\b\i\cf2 Départ\cell Arrivée\cell Km)"
     uR"(\cell Forfait\cell Montant\cell\row)"},
    {IDS_RTF_DAYS_KM_ROW,
     uR"(\trowd\cellx2000\cellx4000\cellx6000\cellx8000\cellx10000\pard\intbl\plain)"
     uR"(\fs16 )"},
    {IDS_RTF_EXPENSES_HEADER,
     uR"(\pard\plain\fs16{\par\par}\fs16\b\f1Dépenses\par\pard\plain\fs16{\par}\trowd)"
     uR"(\cellx2000\cellx5000\cellx8000\cellx10000\pard\intbl\plain\fs16\b\i\cf2Date)"
     uR"(\cell Type de dépense\cell Objet\cell Montant\cell\row)"},
    {IDS_RTF_EXPENSE_ROW,
     uR"(\trowd\cellx2000\cellx4000\cellx6000\cellx8000\pard\intbl\plain\fs16\sb12 )"},
    {IDS_RTF_NOTES_ROW,
     uR"(\pard\plain\fs16\trowd\cellx1500\cellx10000\pard\intbl\plain\fs16 Notes :)"
     uR"(\cell )"},
    {IDS_RTF_SUM, uR"(\pard\plain\fs16\cf2\b\ul\qr Somme : )"},
    {IDS_RTF_GRAND_TOTAL, uR"(\pard\plain\fs16\cf2\b\ul\qr   Total: )"},
    {IDS_RTF_FILTER_TITLE, uR"(\pard\plain \b\f1\lang1031\ql Filtre \par)"},
    {IDS_RTF_TRIP_LIST_TITLE, uR"(\pard\plain \b\f1\lang1031\ql Report des Voyages \par)"},
    {IDS_RTF_TRIP_FILTER_HEADER,
     uR"(\trowd \cellx3000\cellx6237\cellx10000\pard\plain\intbl\cf2\b\f1\fs16Status)"
     uR"(\cell Période\cell \row)"},
    {IDS_RTF_EMPTY_PARAGRAPH, uR"(\pard\plain {\par})"},
};

}  // namespace

// Some numbers in the fragments depend on the head. The page is 12000 twips wide with margins of
// 1000 on both sides, which leaves 10000, the rightmost \cellx used in the tables. \cf2 picks the
// second colour after the empty first slot of the colour table, here red, so inserting a colour
// before it would recolour headers and totals. \f1 is Arial, and \fs16 counts half points, giving
// 8 point text.
std::span<const ui::StringEntry> ReportStrings() { return kReportStrings; }

}  // namespace res::parts
