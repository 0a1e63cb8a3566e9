/*
 * Gives names to the numbers by which the connector's code finds its dialogs, controls and
 * strings. The templates and the string table in connector_resources.cpp use the same names, so a
 * changed value reaches both sides after a rebuild. Control numbers need to be unique only within
 * their dialog, and string numbers form a set of their own, so the same value can occur in both.
 * The exit code at the end is shared by the watchdog and by EndProgram.
 */
#pragma once
// The numbers of the connector's own resources: its four dialogs, their
// controls and its string table. Code and templates meet by these numbers.

namespace connector::ids {

// Dialogs.
inline constexpr int IDD_REPORTS_PAGE = 129;     // "Rapports, exportation"
inline constexpr int IDD_BACKUP_PAGE = 130;      // "Sauvegarde des données, importation"
inline constexpr int IDD_UNRESOLVED_VALUE = 131;
inline constexpr int IDD_PROGRESS = 132;

// Page 129.
inline constexpr int IDC_CONNECT = 10029;
// The three record types run from 10001 to 10003 in the order of their buttons on the page. The
// date pickers hold 10000 and 10004, so a fourth type could not simply continue the run.
inline constexpr int IDC_BOOKINGS = 10001;  // record type radio buttons
inline constexpr int IDC_PLANNED = 10002;
inline constexpr int IDC_TRIPS = 10003;
inline constexpr int IDC_PERIOD_FROM = 10000;
inline constexpr int IDC_PERIOD_TO = 10004;
// IDS_EMPTYING_DATABASE is 1077 as well; the two do not meet, as one names a control and the other
// a string.
inline constexpr int IDC_ACCOUNT = 1077;
inline constexpr int IDC_EXPENSE_TYPE = 1015;
inline constexpr int IDC_INCOME_TYPE = 10007;
inline constexpr int IDC_TRIP = 10008;
// The labels of the four lists have numbers of their own, so that code can address them; the label
// of the period has none.
inline constexpr int IDC_ACCOUNT_LABEL = 10009;
inline constexpr int IDC_EXPENSE_TYPE_LABEL = 10010;
inline constexpr int IDC_INCOME_TYPE_LABEL = 10011;
inline constexpr int IDC_TRIP_LABEL = 10012;
// A second radio group, 10013 to 10015, again numbered in the order of the page.
inline constexpr int IDC_ALL_EXPENSES = 10013;  // deductibility radio buttons
inline constexpr int IDC_DEDUCTIBLE = 10014;
inline constexpr int IDC_NOT_DEDUCTIBLE = 10015;
// The buttons of the archive column are 10019, 10020, 10023 and 10024 from top to bottom; 10021
// and 10022 in between belong to page 130.
inline constexpr int IDC_ARCHIVE = 10019;
inline constexpr int IDC_RESTORE_ARCHIVE = 10020;
inline constexpr int IDC_DELETE = 10023;
inline constexpr int IDC_DOCUMENTS = 10024;
inline constexpr int IDC_REPORT = 10018;
inline constexpr int IDC_EXPORT = 10017;
inline constexpr int IDC_EXPORT_TEXT = 10025;
inline constexpr int IDC_DATE_TEXT = 1006;  // hidden picker that turns dates into text
// The page's template has no control with this number, so it must stay free there.
inline constexpr int IDC_OBJECTS = 1016;    // hidden objects list, made at start

// Page 130.
inline constexpr int IDC_BACKUP = 10021;
inline constexpr int IDC_RESTORE = 10022;
inline constexpr int IDC_IMPORT = 10016;

// Dialogs 131 and 132.
inline constexpr int IDC_MESSAGE_TEXT = 1002;
inline constexpr int IDC_SUPPRESS = 1005;
// The same number as IDC_MESSAGE_TEXT: the two controls are in different dialogs, 132 and 131.
inline constexpr int IDC_PROGRESS_TEXT = 1002;
inline constexpr int IDC_PROGRESS_BAR = 1003;
inline constexpr int IDC_PROGRESS_COUNTER = 1004;

// Strings.
inline constexpr int IDS_OLE_INIT_FAILED = 1000;
// Shown in a message box, or written to standard error by the watchdog, so the text has to make
// sense without a caption.
inline constexpr int IDS_NO_CONNECTION = 1001;
inline constexpr int IDS_DATABASE_NOT_OPENED = 1002;
inline constexpr int IDS_ALL = 1022;
inline constexpr int IDS_DASH = 1024;
inline constexpr int IDS_LOADING_TABLES = 1025;
inline constexpr int IDS_FILE_NOT_OPENED = 1030;
inline constexpr int IDS_BAD_FILE_FORMAT = 1031;
inline constexpr int IDS_CREATE_FAILED = 1033;
inline constexpr int IDS_BACKUP_ERROR = 1040;
inline constexpr int IDS_RESTORE_ERROR = 1041;
inline constexpr int IDS_CONFIRM_RESTORE = 1044;
inline constexpr int IDS_BACKING_UP_TABLES = 1045;
inline constexpr int IDS_MAKING_TABLES = 1047;
inline constexpr int IDS_BACKING_UP_BOOKINGS = 1073;
inline constexpr int IDS_BACKING_UP_PLANNED = 1074;
inline constexpr int IDS_EMPTYING_DATABASE = 1077;
inline constexpr int IDS_MAKING_BOOKINGS = 1081;
inline constexpr int IDS_MAKING_PLANNED = 1082;
inline constexpr int IDS_QIF_EXTENSION = 1094;
// A description and a pattern with a bar between them, closed by two bars; the backup and archive
// filters have the same form.
inline constexpr int IDS_QIF_FILTER = 1095;
inline constexpr int IDS_BACKUP_EXTENSION = 1099;
inline constexpr int IDS_BACKUP_FILTER = 1100;
inline constexpr int IDS_READING_SETTINGS = 1103;
inline constexpr int IDS_READING_FACTORS = 1104;
inline constexpr int IDS_MAKING_TRIPS = 1105;
// Takes two arguments, "voyage %1/%2": trip 3 of 12 reads "voyage 3/12".
inline constexpr int IDS_MAKING_TRAVEL_EXPENSES = 1106;
inline constexpr int IDS_BACKING_UP_SETTINGS = 1107;
inline constexpr int IDS_BACKING_UP_FACTORS = 1108;
inline constexpr int IDS_BACKING_UP_TRIPS = 1109;
inline constexpr int IDS_BACKING_UP_TRAVEL_EXPENSES = 1110;
inline constexpr int IDS_LOSSY_TEXTS = 1122;
// Archive, restore from archive and delete (page 129).
inline constexpr int IDS_DELETING = 1027;
inline constexpr int IDS_CONFIRM_DELETE = 1029;
inline constexpr int IDS_ARCHIVE_ERROR = 1042;
inline constexpr int IDS_ARCHIVING = 1049;
inline constexpr int IDS_RESTORING = 1075;
inline constexpr int IDS_DELETING_FROM_DEVICE = 1076;
inline constexpr int IDS_CONFIRM_ARCHIVE = 1078;
inline constexpr int IDS_CONFIRM_BOOKINGS_RESTORE = 1083;
inline constexpr int IDS_CONFIRM_PLANNED_RESTORE = 1084;
inline constexpr int IDS_ARCHIVE_EXTENSION = 1101;
inline constexpr int IDS_ARCHIVE_FILTER = 1102;
inline constexpr int IDS_CONFIRM_TRIP_RESTORE = 1111;
inline constexpr int IDS_CONFIRM_TRIP_DELETE = 1112;
inline constexpr int IDS_TEXT_NOT_ARCHIVABLE = 1120;
inline constexpr int IDS_TEXT_NOT_RESTORABLE = 1121;

// Reports and documents list (page 129): progress and notice texts, the
// texts of criteria and titles, and the RTF strings the documents are built
// from (written as they stand).
inline constexpr int IDS_MAKING_LIST = 1028;
inline constexpr int IDS_LIST_IS_TEMPORARY = 1050;
// Opens the RTF group of the whole document, which stays open until IDS_RTF_END closes it; a
// document needs both, with everything else between them.
inline constexpr int IDS_RTF_HEAD = 1051;
inline constexpr int IDS_RTF_END = 1053;
inline constexpr int IDS_RTF_DOCUMENTS_TITLE = 1054;
inline constexpr int IDS_RTF_DOCUMENTS_HEADER = 1056;
// Has the cell edges of the first header row, 1500, 6000 and 9000; change them together or the
// columns no longer line up.
inline constexpr int IDS_RTF_DOCUMENT_ROW = 1057;
inline constexpr int IDS_RTF_CRITERIA_TITLE = 1060;
inline constexpr int IDS_RTF_CRITERION = 1061;
inline constexpr int IDS_RTF_CELL = 1062;
inline constexpr int IDS_RTF_ROW_END = 1063;
inline constexpr int IDS_ALL_ACCOUNTS = 1064;
inline constexpr int IDS_ALL_INCOME_TYPES = 1066;
inline constexpr int IDS_ALL_EXPENSE_TYPES = 1068;
inline constexpr int IDS_RTF_ATTACHMENT_ROW = 1070;
inline constexpr int IDS_RTF_REPORT_TITLE = 1085;
inline constexpr int IDS_RTF_REPORT_HEADER = 1086;
inline constexpr int IDS_RTF_SUM = 1087;
// Repeats the edges of IDS_RTF_REPORT_HEADER: 2750, 6250, 8000 and 10000.
inline constexpr int IDS_RTF_REPORT_ROW = 1088;
inline constexpr int IDS_BOOKED = 1089;
inline constexpr int IDS_PLANNED_EXPENSES = 1090;
inline constexpr int IDS_PERIOD_TO = 1091;
inline constexpr int IDS_RTF_CRITERIA_ROW = 1092;
inline constexpr int IDS_RTF_EMPTY_PARAGRAPH = 1119;
inline constexpr int IDS_RTF_TRAVEL_TITLE = 32864;
inline constexpr int IDS_RTF_TRIP_HEADER = 32865;
inline constexpr int IDS_RTF_DAYS_HEADER = 32866;
inline constexpr int IDS_RTF_KM_HEADER = 32867;
// One row for two tables, days and kilometres; both headers therefore keep the same five edges,
// 2000 to 10000 in steps of 2000.
inline constexpr int IDS_RTF_DAYS_KM_ROW = 32868;
inline constexpr int IDS_RTF_EXPENSES_HEADER = 32870;
inline constexpr int IDS_RTF_EXPENSE_ROW = 32871;
inline constexpr int IDS_RTF_NOTES_ROW = 32872;
inline constexpr int IDS_ALL_TRAVEL_EXPENSES = 32873;
inline constexpr int IDS_DEDUCTIBLE_ONLY = 32874;
inline constexpr int IDS_NOT_DEDUCTIBLE_ONLY = 32875;
inline constexpr int IDS_RTF_TRIP_ROW = 32876;
inline constexpr int IDS_RTF_TRAVEL_SUM = 32877;

// QIF import and export.
inline constexpr int IDS_QIF_BAD_LINE = 1130;
inline constexpr int IDS_QIF_IMPORTED = 1131;
inline constexpr int IDS_CONFIRM_EXPORT = 1093;
inline constexpr int IDS_EXPORTING = 1096;
inline constexpr int IDS_EXPORT_ERROR = 1097;
inline constexpr int IDS_QIF_EXPORTED = 1132;
// Field labels of the unresolved-value message.
inline constexpr int IDS_LABEL_ACCOUNTS = 1023;
inline constexpr int IDS_LABEL_OBJECT = 1034;
inline constexpr int IDS_LABEL_ACCOUNT = 1065;
inline constexpr int IDS_LABEL_INCOME_TYPE = 1067;
inline constexpr int IDS_LABEL_EXPENSE_TYPE = 1069;
inline constexpr int IDS_SEARCHING = 1026;
inline constexpr int IDS_DEVICE_ACCESS_ERROR = 1071;
// Has the same French text as IDS_DEVICE_ACCESS_ERROR, so the user cannot tell the two apart.
inline constexpr int IDS_DEVICE_WRITE_ERROR = 1072;
inline constexpr int IDS_APP_NAME = 1080;
inline constexpr int IDS_UNRESOLVED_VALUE = 1098;
inline constexpr int IDS_CONFIRM_QUIT = 32883;
inline constexpr int IDS_NOT_CONNECTED = 32884;
// EndProgram shows this text before it quits with kExitConnectionEnded.
inline constexpr int IDS_PROGRAM_ENDS = 32885;

// The exit code after a failed connection or an operation that ends the program.
inline constexpr int kExitConnectionEnded = 18;

}  // namespace connector::ids
