#pragma once
// The numbers by which Orvendal and its resource library TalveroRes.so meet:
// dialogs and form views, their controls, menus and commands, accelerators,
// strings and the logo bitmap. The program asks the resource chain for every
// resource by one of these numbers; a library in another language keeps them.
//
// Control numbers live in one namespace per template (or per family of
// templates that share their fields), because one number may name different
// fields in different templates. Buttons 1 and 2 are ui::kIdOk and
// ui::kIdCancel. String keys that are also commands carry the command's
// status-bar prompt and tooltip ("prompt\ntooltip") and are named as commands.

namespace res {

// ---------------------------------------------------------------------------
// Dialogs and form views. Narrow ones fit a portrait screen of about 155 x 158
// dialog units; wide form views are 426 x 123 with the tab strip on top.
inline constexpr int IDD_ABOUT = 100;
inline constexpr int IDD_TABS_ONLY_VIEW = 129;       // bare wide form: tab strip only
inline constexpr int IDD_EMPTY_VIEW = 130;           // empty wide form; no code opens it
inline constexpr int IDD_TABLES_VIEW = 131;          // CTabellenView
inline constexpr int IDD_MULTIMEDIA_VIEW = 132;      // CMultimediaView
inline constexpr int IDD_REPORTS_VIEW = 133;         // CBerichteView
inline constexpr int IDD_TABLE_MANAGER = 134;        // CTableManagerDlg
inline constexpr int IDD_OVERVIEW = 135;             // CUebersichtView (narrow form)
inline constexpr int IDD_BOOKING = 136;              // CBookingDlg
inline constexpr int IDD_DESKTOP_NOTICE = 137;       // no code opens it
inline constexpr int IDD_BOOKING_VIEW = 138;         // CEinAusView
inline constexpr int IDD_PLANNED_VIEW = 139;         // CZahlungView
inline constexpr int IDD_PLANNED_PAYMENT = 140;      // CPlannedPaymentDlg
inline constexpr int IDD_CONFIRM = 141;              // CConfirmDlg
inline constexpr int IDD_MULTIMEDIA_SETTINGS = 142;  // CMultimediaSettingsDlg
inline constexpr int IDD_CURRENCY_SETTINGS = 153;    // CCurrencySettingsDlg
inline constexpr int IDD_TRIPS_VIEW = 154;           // CReiseausgabenView
inline constexpr int IDD_TRAVEL_EXPENSE = 155;       // CTravelExpenseDlg
inline constexpr int IDD_TRAVEL_REPORT_CHOICE = 156; // no code opens it
inline constexpr int IDD_NOTES = 157;                // CNotesDlg
inline constexpr int IDD_SELECTION_VIEW = 158;       // no code opens it
inline constexpr int IDD_BOOKING_FILTER = 159;
inline constexpr int IDD_SPLIT = 161;                // CSplitDlg
inline constexpr int IDD_TRANSFER = 163;             // CTransferDlg
inline constexpr int IDD_TRIP = 167;                 // CTripDlg
inline constexpr int IDD_DATABASE_ADMIN = 168;       // CDatabaseAdminDlg
inline constexpr int IDD_PASSWORD = 169;             // CPasswordDlg
inline constexpr int IDD_ALARM_SETTINGS = 170;       // CAlarmSettingsDlg
inline constexpr int IDD_PASSWORD_SETTINGS = 171;    // CPasswordSettingsDlg
inline constexpr int IDD_REMINDER_SETTINGS = 172;    // CReminderSettingsDlg
inline constexpr int IDD_LIMIT_WARNING = 173;        // CLimitWarningDlg
inline constexpr int IDD_DUE_REMINDER = 174;         // CDueReminderDlg
inline constexpr int IDD_TRAVEL_EXPENSE_LIST = 175;  // CTravelExpenseListDlg
inline constexpr int IDD_TRAVEL_EXPENSE_WIDE = 176;  // no code opens it
inline constexpr int IDD_BUDGET_NARROW = 177;        // no code opens it
inline constexpr int IDD_PLANNED_FILTER = 178;
inline constexpr int IDD_TRIP_FILTER = 179;
inline constexpr int IDD_TRAVEL_EXPENSE_FILTER = 180;
inline constexpr int IDD_LIMIT = 181;                // CLimitDlg
inline constexpr int IDD_BUDGET = 182;               // CBudgetDlg, all four modes
inline constexpr int IDD_MULTIMEDIA = 183;           // CMultimediaDlg

// Menus, accelerators, document string. IDR_MAINFRAME names the main menu,
// the accelerator table and the document template string alike.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_POPUP_BOOKINGS = 162;
inline constexpr int IDR_POPUP_PLANNED = 163;
inline constexpr int IDR_POPUP_TRIPS = 164;

// Bitmaps
inline constexpr int IDB_LOGO = 151;  // about box and confirmation box

// The tab strip of every form view.
inline constexpr int IDC_TAB_STRIP = 1000;

// ---------------------------------------------------------------------------
// Controls, by template.

namespace confirm {  // IDD_CONFIRM; buttons 1 and 2 get their texts from the caller
inline constexpr int IDC_TEXT = 1091;
}

namespace tables {  // IDD_TABLE_MANAGER and IDD_TABLES_VIEW
inline constexpr int IDC_TABLE_LIST = 1001;
inline constexpr int IDC_ENTRY_LIST = 1002;
inline constexpr int IDC_ENTRY_TEXT = 1011;
inline constexpr int IDC_APPLY = 1012;
inline constexpr int IDC_NEW = 1009;
inline constexpr int IDC_DELETE = 1010;
inline constexpr int IDC_MAIN_CATEGORY = 1194;        // dialog only, editable combo
inline constexpr int IDC_MAIN_CATEGORY_LABEL = 1219;  // dialog only
}  // namespace tables

namespace overview {  // IDD_OVERVIEW
inline constexpr int IDC_BOOKINGS = 1170;  // radios of the three modes
inline constexpr int IDC_PLANNED = 1172;
inline constexpr int IDC_TRIPS = 1171;
inline constexpr int IDC_NEW = 1182;
inline constexpr int IDC_FILTER = 1085;
inline constexpr int IDC_SHOW_ALL = 1186;
inline constexpr int IDC_PROGRAMS = 1086;
inline constexpr int IDC_LIST = 1001;
inline constexpr int IDC_OPEN = 32828;  // default button covered by the list
}  // namespace overview

namespace booking {  // IDD_BOOKING
inline constexpr int IDC_INCOME = 1089;
inline constexpr int IDC_EXPENSE = 1090;
inline constexpr int IDC_NAME = 1026;
inline constexpr int IDC_DATE = 1013;
inline constexpr int IDC_CURRENCY = 1105;
inline constexpr int IDC_CATEGORY_LABEL = 1088;
inline constexpr int IDC_CATEGORY = 1028;
inline constexpr int IDC_AMOUNT = 1030;
inline constexpr int IDC_BASE_AMOUNT = 1153;
inline constexpr int IDC_DOCUMENT_NUMBER = 1014;
inline constexpr int IDC_ACCOUNT = 1077;
inline constexpr int IDC_OBJECT = 1027;
inline constexpr int IDC_CHECKED = 1171;
inline constexpr int IDC_SPLIT = 1035;
inline constexpr int IDC_TRANSFER = 1093;
inline constexpr int IDC_NOTES = 1094;
inline constexpr int IDC_POST = 1033;
inline constexpr int IDC_CLOSE = 1092;
inline constexpr int IDC_REMOVE = 32774;      // hidden and disabled
inline constexpr int IDC_FOLDER = 1029;       // hidden
inline constexpr int IDC_LOCATION = 1031;     // hidden
inline constexpr int IDC_NOTES_TEXT = 1034;   // hidden
}  // namespace booking

namespace booking_view {  // IDD_BOOKING_VIEW; every field read-only but the notes
inline constexpr int IDC_NAME = 1026;
inline constexpr int IDC_CATEGORY_LABEL = 1088;
inline constexpr int IDC_CATEGORY = 1028;
inline constexpr int IDC_FOLDER = 1029;
inline constexpr int IDC_LOCATION = 1031;
inline constexpr int IDC_ACCOUNT = 1083;
inline constexpr int IDC_DATE = 1013;
inline constexpr int IDC_AMOUNT = 1030;
inline constexpr int IDC_DOCUMENT_NUMBER = 1014;
inline constexpr int IDC_SUBJECT = 1027;
inline constexpr int IDC_NOTES = 1034;
}  // namespace booking_view

namespace split {  // IDD_SPLIT
inline constexpr int IDC_TOTAL = 1173;
inline constexpr int IDC_REMAINDER = 1178;
inline constexpr int IDC_ACCOUNT = 1175;
inline constexpr int IDC_AMOUNT = 1141;
inline constexpr int IDC_PARTS = 1174;
inline constexpr int IDC_ADD = 1177;
inline constexpr int IDC_REMOVE = 1125;
inline constexpr int IDC_CLOSE = 1126;
}  // namespace split

namespace transfer {  // IDD_TRANSFER
inline constexpr int IDC_INCOME = 1089;
inline constexpr int IDC_EXPENSE = 1090;
inline constexpr int IDC_NAME = 1026;
inline constexpr int IDC_OBJECT = 1027;
inline constexpr int IDC_DOCUMENT_NUMBER = 1014;
inline constexpr int IDC_AMOUNT = 1030;
inline constexpr int IDC_SOURCE_ACCOUNT = 1183;
inline constexpr int IDC_TARGET_ACCOUNT = 1078;
inline constexpr int IDC_CATEGORY_LABEL = 1088;
inline constexpr int IDC_CATEGORY = 1028;
inline constexpr int IDC_POST = 1033;
inline constexpr int IDC_CLOSE = 1201;
}  // namespace transfer

namespace notes {  // IDD_NOTES
inline constexpr int IDC_TEXT = 1149;
}

namespace multimedia {  // IDD_MULTIMEDIA_VIEW and IDD_MULTIMEDIA
inline constexpr int IDC_DATE = 1013;
inline constexpr int IDC_DOCUMENT_NUMBER = 1014;
inline constexpr int IDC_NAME = 1015;
inline constexpr int IDC_TYPE_LABEL = 1088;
inline constexpr int IDC_TYPE = 1016;
inline constexpr int IDC_PICTURE_PATH = 1086;
inline constexpr int IDC_VOICE_PATH = 1087;
inline constexpr int IDC_SELECT_PICTURE = 1005;
inline constexpr int IDC_SHOW_PICTURE = 1009;
inline constexpr int IDC_UNLINK_PICTURE = 1011;
inline constexpr int IDC_SELECT_VOICE = 1007;
inline constexpr int IDC_PLAY_VOICE = 1006;
inline constexpr int IDC_RECORD_VOICE = 1008;
inline constexpr int IDC_UNLINK_VOICE = 1010;
}  // namespace multimedia

namespace multimedia_settings {  // IDD_MULTIMEDIA_SETTINGS
inline constexpr int IDC_RECORDER_PATH = 1093;
inline constexpr int IDC_RECORDER_BROWSE = 1094;
inline constexpr int IDC_RECORDER_STANDARD = 1100;
inline constexpr int IDC_PLAYER_PATH = 1095;
inline constexpr int IDC_PLAYER_BROWSE = 1096;
inline constexpr int IDC_PLAYER_STANDARD = 1101;
}  // namespace multimedia_settings

namespace currency_settings {  // IDD_CURRENCY_SETTINGS; "Quitter" is button 2
inline constexpr int IDC_BASE_CURRENCY = 1105;
inline constexpr int IDC_CURRENCY = 1110;
inline constexpr int IDC_FACTOR = 1111;
inline constexpr int IDC_REPLACEMENT_ACTIVE = 1106;
inline constexpr int IDC_REPLACEMENT_FROM = 1108;
inline constexpr int IDC_REPLACEMENT_TO = 1109;
inline constexpr int IDC_REPLACEMENT_CURRENCY = 1107;
}  // namespace currency_settings

namespace planned_payment {  // IDD_PLANNED_PAYMENT; OK is 1, "Fermer" is 2
inline constexpr int IDC_EXPENSE = 1090;
inline constexpr int IDC_INCOME = 1089;
inline constexpr int IDC_ONE_OFF = 1092;
inline constexpr int IDC_PERIODIC = 1091;
inline constexpr int IDC_COUNT_LABEL = 1208;
inline constexpr int IDC_COUNT = 1081;
inline constexpr int IDC_COUNT_SPIN = 1056;  // buddy: IDC_COUNT
inline constexpr int IDC_FREQUENCY = 1029;
inline constexpr int IDC_DUE_DATE = 1031;
inline constexpr int IDC_NAME = 1039;
inline constexpr int IDC_DOCUMENT_NUMBER = 1014;
inline constexpr int IDC_AMOUNT = 1030;
inline constexpr int IDC_BASE_AMOUNT = 1155;
inline constexpr int IDC_CURRENCY = 1105;
inline constexpr int IDC_ACCOUNT = 1065;
inline constexpr int IDC_CATEGORY = 1028;
inline constexpr int IDC_OBJECT = 1027;
inline constexpr int IDC_TOTAL = 1032;
}  // namespace planned_payment

namespace planned_view {  // IDD_PLANNED_VIEW
inline constexpr int IDC_NAME = 1039;
inline constexpr int IDC_SUBJECT = 1027;
inline constexpr int IDC_DOCUMENT_NUMBER = 1014;
inline constexpr int IDC_CURRENCY = 1105;
inline constexpr int IDC_DUE_DATE = 1031;
inline constexpr int IDC_ACCOUNT = 1083;
inline constexpr int IDC_AMOUNT = 1030;
inline constexpr int IDC_EXPENSE_TYPE = 1028;
inline constexpr int IDC_BASE_AMOUNT = 1153;
inline constexpr int IDC_LIST = 1001;
inline constexpr int IDC_POST_OR_APPLY = 1033;  // text set by the view (strings 32801, 32802)
inline constexpr int IDC_NEW_ONE_OFF = 1043;
inline constexpr int IDC_NEW_PERIODIC = 1044;
inline constexpr int IDC_DELETE = 1010;
}  // namespace planned_view

namespace reminder_settings {  // IDD_REMINDER_SETTINGS
inline constexpr int IDC_AT_START = 1191;
inline constexpr int IDC_ON_SWITCH = 1192;  // hidden, no function
inline constexpr int IDC_QUIT = 1092;
}  // namespace reminder_settings

namespace due_reminder {  // IDD_DUE_REMINDER; OK closes
inline constexpr int IDC_LIST = 1001;
}

namespace trip {  // IDD_TRIP
inline constexpr int IDC_NAME = 1112;
inline constexpr int IDC_PURPOSE = 1128;  // editable, unsorted
inline constexpr int IDC_REASON = 1129;
inline constexpr int IDC_TRANSPORT = 1127;
inline constexpr int IDC_DEPARTURE_DATE = 1114;
inline constexpr int IDC_DEPARTURE_TIME = 1176;
inline constexpr int IDC_DEPARTURE_KM = 1179;
inline constexpr int IDC_ARRIVAL_DATE = 1115;
inline constexpr int IDC_ARRIVAL_TIME = 1175;
inline constexpr int IDC_ARRIVAL_KM = 1178;
inline constexpr int IDC_SUBSISTENCE = 1120;
inline constexpr int IDC_MILEAGE = 1181;
inline constexpr int IDC_LODGING = 1180;
inline constexpr int IDC_ADVANCE = 1130;
inline constexpr int IDC_PRIVATE = 1174;
inline constexpr int IDC_BUSINESS = 1173;
inline constexpr int IDC_NOTES = 1177;
inline constexpr int IDC_SAVE = 1124;  // "OK", the default button
inline constexpr int IDC_CLOSE = 1125;
}  // namespace trip

namespace trips_view {  // IDD_TRIPS_VIEW
inline constexpr int IDC_NAME = 1112;
inline constexpr int IDC_DESTINATION = 1113;
inline constexpr int IDC_DEPARTURE_DATE = 1114;
inline constexpr int IDC_ARRIVAL_DATE = 1115;
inline constexpr int IDC_DEPARTURE_KM = 1117;
inline constexpr int IDC_ARRIVAL_KM = 1116;
inline constexpr int IDC_DAILY_ALLOWANCE = 1118;
inline constexpr int IDC_MILEAGE_ALLOWANCE = 1119;
inline constexpr int IDC_LIST = 1121;
inline constexpr int IDC_NEW = 1122;
inline constexpr int IDC_APPLY = 1124;
inline constexpr int IDC_DELETE = 1125;
inline constexpr int IDC_EXPENSES = 1123;
inline constexpr int IDC_NOTES = 1143;
}  // namespace trips_view

namespace travel_expense {  // IDD_TRAVEL_EXPENSE and IDD_TRAVEL_EXPENSE_WIDE
inline constexpr int IDC_TRIP = 1026;
inline constexpr int IDC_NAME = 1142;
inline constexpr int IDC_DATE = 1135;
inline constexpr int IDC_DOCUMENT_NUMBER = 1139;
inline constexpr int IDC_AMOUNT = 1141;
inline constexpr int IDC_BASE_AMOUNT = 1153;
inline constexpr int IDC_CURRENCY = 1105;
inline constexpr int IDC_CATEGORY = 1134;
inline constexpr int IDC_ACCOUNT = 1077;
inline constexpr int IDC_OBJECT = 1136;
inline constexpr int IDC_DEDUCTIBLE = 1137;
inline constexpr int IDC_NOT_DEDUCTIBLE = 1138;
inline constexpr int IDC_CHECKED = 1171;
inline constexpr int IDC_NOTES = 1143;
inline constexpr int IDC_APPLY = 1124;  // the default button
inline constexpr int IDC_CLOSE = 1125;
}  // namespace travel_expense

namespace travel_expense_list {  // IDD_TRAVEL_EXPENSE_LIST
inline constexpr int IDC_TRIP = 1026;
inline constexpr int IDC_SHOW_ALL = 1192;
inline constexpr int IDC_LIST = 1001;
inline constexpr int IDC_NEW = 1128;
inline constexpr int IDC_EDIT = 1129;
inline constexpr int IDC_DELETE = 1130;
inline constexpr int IDC_TRANSFER = 1132;
inline constexpr int IDC_FILTER = 1209;
}  // namespace travel_expense_list

namespace filter {  // IDD_BOOKING_FILTER, IDD_PLANNED_FILTER, IDD_TRIP_FILTER,
                    // IDD_TRAVEL_EXPENSE_FILTER and IDD_SELECTION_VIEW
inline constexpr int IDC_TRIP = 1216;           // travel expenses: the trip's name
inline constexpr int IDC_ACCOUNT = 1077;
inline constexpr int IDC_EXPENSE_TYPE = 1015;
inline constexpr int IDC_INCOME_TYPE = 1017;
inline constexpr int IDC_FROM = 1016;
inline constexpr int IDC_TO = 1018;
inline constexpr int IDC_CHOICE_ALL = 1182;      // trips and travel expenses
inline constexpr int IDC_PRIVATE = 1174;         // trips
inline constexpr int IDC_BUSINESS = 1173;        // trips
inline constexpr int IDC_DEDUCTIBLE_ONLY = 1218;      // travel expenses
inline constexpr int IDC_NON_DEDUCTIBLE_ONLY = 1217;  // travel expenses
inline constexpr int IDC_INCOME_SUM = 1169;
inline constexpr int IDC_EXPENSE_SUM = 1168;     // also the total expenses of trips
inline constexpr int IDC_BALANCE = 1170;
inline constexpr int IDC_DEDUCTIBLE_SUM = 1214;
inline constexpr int IDC_NON_DEDUCTIBLE_SUM = 1215;
inline constexpr int IDC_ADVANCES = 1213;
inline constexpr int IDC_SHOW_PREVIEW = 1167;    // closes with OK
inline constexpr int IDC_SHOW_REPORT = 1171;
}  // namespace filter

namespace reports_view {  // IDD_REPORTS_VIEW; IDD_TRAVEL_REPORT_CHOICE has its trip controls
inline constexpr int IDC_BOOKINGS = 1067;
inline constexpr int IDC_PLANNED = 1068;
inline constexpr int IDC_TRAVEL = 1069;
inline constexpr int IDC_FROM = 1035;
inline constexpr int IDC_TO = 1060;
inline constexpr int IDC_ACCOUNT = 1077;
inline constexpr int IDC_USE_EXPENSE_TYPE = 1083;
inline constexpr int IDC_EXPENSE_TYPE = 1015;
inline constexpr int IDC_USE_INCOME_TYPE = 1084;
inline constexpr int IDC_INCOME_TYPE = 1065;
inline constexpr int IDC_TRIP = 1144;
inline constexpr int IDC_ALL_EXPENSES = 1147;
inline constexpr int IDC_DEDUCTIBLE_ONLY = 1145;
inline constexpr int IDC_NON_DEDUCTIBLE_ONLY = 1146;
inline constexpr int IDC_SHOW_REPORT = 1071;
}  // namespace reports_view

namespace database_admin {  // IDD_DATABASE_ADMIN
inline constexpr int IDC_DATABASES = 1183;
inline constexpr int IDC_DELETE = 1010;
}  // namespace database_admin

namespace password {  // IDD_PASSWORD and IDD_PASSWORD_SETTINGS
inline constexpr int IDC_PASSWORD = 1185;
inline constexpr int IDC_CONFIRMATION = 1186;  // settings only
inline constexpr int IDC_ACTIVE = 1189;        // settings only
inline constexpr int IDC_QUIT = 1092;          // settings only
}  // namespace password

namespace alarm_settings {  // IDD_ALARM_SETTINGS
inline constexpr int IDC_ACCOUNTS_ACTIVE = 1190;  // hidden
inline constexpr int IDC_EXPENSES_ACTIVE = 1191;
inline constexpr int IDC_TRAVEL_ACTIVE = 1207;
inline constexpr int IDC_QUIT = 1092;
}  // namespace alarm_settings

namespace budget {  // IDD_BUDGET and IDD_BUDGET_NARROW; "Fermer" is button 2
inline constexpr int IDC_ACCOUNTS = 1077;       // mode radios, hidden in travel mode
inline constexpr int IDC_EXPENSE_TYPES = 1168;
inline constexpr int IDC_INCOME_TYPES = 1169;
inline constexpr int IDC_TRIP_LABEL = 1211;     // travel mode only (hidden in the template)
inline constexpr int IDC_TRIP = 1026;           // travel mode only (hidden in the template)
inline constexpr int IDC_LIST = 1133;
inline constexpr int IDC_LIMIT_TOTAL_LABEL = 1197;
inline constexpr int IDC_LIMIT_TOTAL = 1206;
inline constexpr int IDC_ACTUAL_TOTAL = 1212;
inline constexpr int IDC_PERCENT = 1200;
inline constexpr int IDC_EDIT = 1129;
}  // namespace budget

namespace limit {  // IDD_LIMIT
inline constexpr int IDC_AMOUNT = 1196;
}

namespace limit_warning {  // IDD_LIMIT_WARNING; OK closes
inline constexpr int IDC_TRIP_LABEL = 1211;
inline constexpr int IDC_TRIP = 1202;
inline constexpr int IDC_LIST = 1001;
}  // namespace limit_warning

// ---------------------------------------------------------------------------
// Commands (menu items, accelerators, command-bar buttons). A command's
// status-bar prompt, when it has one, is the string of the same number.

// "&Fichier"
inline constexpr int ID_FILE_NEW = 1084;
inline constexpr int ID_DELETE_ENTRY = 32790;  // also in the three pop-up menus
inline constexpr int ID_FILE_BASE_DATA = 32828;
inline constexpr int ID_APP_EXIT = 57665;

// "&Programmes" > "Écritures"
inline constexpr int ID_SHOW_BOOKINGS = 1170;
inline constexpr int ID_BOOKINGS_NEW_INCOME = 32840;
inline constexpr int ID_BOOKINGS_NEW_EXPENSE = 32841;
inline constexpr int ID_BOOKINGS_DELETE = 32831;
inline constexpr int ID_BOOKINGS_BASE_DATA = 32830;
inline constexpr int ID_BOOKINGS_MULTIMEDIA = 32865;
inline constexpr int ID_BUDGET_ACCOUNTS = 32858;       // also in pop-up 162
inline constexpr int ID_BUDGET_INCOME_TYPES = 32857;   // also in pop-up 162
inline constexpr int ID_BUDGET_EXPENSE_TYPES = 32859;  // also in pop-up 162
inline constexpr int ID_BOOKINGS_FILTER = 32829;

// "&Programmes" > "Prévisions"
inline constexpr int ID_SHOW_PLANNED = 1172;
inline constexpr int ID_PLANNED_NEW_INCOME = 32838;
inline constexpr int ID_PLANNED_NEW_EXPENSE = 32839;
inline constexpr int ID_PLANNED_DELETE = 32834;
inline constexpr int ID_PLANNED_POST = 32849;      // also in pop-up 163
inline constexpr int ID_PLANNED_BASE_DATA = 32833;
inline constexpr int ID_PLANNED_REMINDER = 32850;  // also in pop-up 163
inline constexpr int ID_PLANNED_FILTER = 32832;

// "&Programmes" > "Voyages"
inline constexpr int ID_SHOW_TRIPS = 1171;
inline constexpr int ID_TRIPS_NEW = 32842;
inline constexpr int ID_TRIPS_DELETE = 32837;
inline constexpr int ID_TRIPS_BASE_DATA = 32836;
inline constexpr int ID_TRIPS_EXPENSES = 32847;
inline constexpr int ID_TRIPS_BUDGET = 32853;  // also in pop-up 164
inline constexpr int ID_TRIPS_FILTER = 32835;

// "&Programmes", further items
inline constexpr int ID_PROGRAMS_EMPTY_ITEM = 1;  // an item without text
inline constexpr int ID_TABLES = 32775;
inline constexpr int ID_CURRENCIES = 32798;
inline constexpr int ID_REMINDER = 32860;
inline constexpr int ID_CHECK_BUDGETS = 32861;
inline constexpr int ID_SETTINGS_PASSWORD = 32819;
inline constexpr int ID_SETTINGS_ALARM = 32854;
inline constexpr int ID_SETTINGS_REMINDER = 32855;
inline constexpr int ID_SETTINGS_MULTIMEDIA = 32844;  // landscape only
inline constexpr int ID_DATABASE_ADMIN = 32848;

// "&Aide"
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_SUPPORT = 32779;
inline constexpr int ID_APP_ABOUT = 57664;

// Pop-up menus of the overview
inline constexpr int ID_POPUP_NEW_INCOME = 32806;
inline constexpr int ID_POPUP_NEW_EXPENSE = 32805;
inline constexpr int ID_POPUP_BASE_DATA = 32807;  // in all three pop-up menus
inline constexpr int ID_POPUP_MULTIMEDIA = 32864;
inline constexpr int ID_POPUP_FILTER = 1085;      // in all three pop-up menus
inline constexpr int ID_POPUP_NEW_PLANNED_INCOME = 32816;
inline constexpr int ID_POPUP_NEW_PLANNED_EXPENSE = 32815;
inline constexpr int ID_POPUP_NEW_TRIP = 32818;
inline constexpr int ID_POPUP_TRAVEL_EXPENSES = 32817;

// Command-bar buttons and record navigation
inline constexpr int ID_REPORT_PREVIEW = 32771;
inline constexpr int ID_NEW_EXPENSE = 32772;
inline constexpr int ID_NEW_INCOME = 32773;
inline constexpr int ID_BOOKING_REMOVE = 32774;  // the booking editor's hidden button
inline constexpr int ID_RECORD_FIRST = 32780;
inline constexpr int ID_RECORD_PREVIOUS = 32781;
inline constexpr int ID_RECORD_NEXT = 32782;
inline constexpr int ID_RECORD_LAST = 32783;
inline constexpr int ID_RECORD_NEW = 32784;
inline constexpr int ID_RECORD_DELETE = 32785;
inline constexpr int ID_RECORD_SAVE = 32786;

// Edit and pane commands
inline constexpr int ID_EDIT_CLEAR = 57632;
inline constexpr int ID_EDIT_CLEAR_ALL = 57633;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_EDIT_REDO = 57644;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREVIOUS_PANE = 57681;

// ---------------------------------------------------------------------------
// Strings. IDR_MAINFRAME (128) is the document template string.

// Titles and labels
inline constexpr int IDS_APP_TITLE = 1001;  // the window title, "Talvero "
inline constexpr int IDS_CLOSE_ANYWAY = 1002;
inline constexpr int IDS_TAB_TABLES = 1003;
inline constexpr int IDS_TAB_MULTIMEDIA = 1004;
inline constexpr int IDS_TAB_REPORTS = 1005;
inline constexpr int IDS_TAB_OVERVIEW = 1006;
inline constexpr int IDS_TAB_BASE_DATA = 1007;
inline constexpr int IDS_TAB_PLANNED = 1008;
inline constexpr int IDS_COLUMN_NAME = 1009;
inline constexpr int IDS_COLUMN_OBJECT = 1010;
inline constexpr int IDS_COLUMN_AMOUNT = 1011;
inline constexpr int IDS_DESKTOP_NOTICE = 1012;  // names the maker's web site (installation setting)
inline constexpr int IDS_DESKTOP_NOTICE_TITLE = 1013;
inline constexpr int IDS_SUPPORT_NOTICE = 1014;  // names web site and support address (installation settings)
inline constexpr int IDS_SUPPORT_TITLE = 1015;
inline constexpr int IDS_COLUMN_PAYEE = 1016;
inline constexpr int IDS_COLUMN_DUE_DATE = 1017;
inline constexpr int IDS_TRIP_ARCHIVE = 1018;
inline constexpr int IDS_ENTRY_NONE = 1021;  // "<aucune>"
inline constexpr int IDS_ENTRY_IN_USE = 1022;
inline constexpr int IDS_WEEKLY = 1024;
inline constexpr int IDS_CREATE_FAILED = 1025;
inline constexpr int IDS_FORTNIGHTLY = 1026;
inline constexpr int IDS_CONFIRM_DELETE = 1027;
inline constexpr int IDS_CONFIRM_NEW = 1028;
inline constexpr int IDS_CHANGE_FAILED = 1029;
inline constexpr int IDS_MONTHLY = 1030;
inline constexpr int IDS_QUARTERLY = 1031;
inline constexpr int IDS_NO_VOICE_MESSAGE = 1032;
inline constexpr int IDS_ENTRY_ALL = 1033;  // "<Tout>"
inline constexpr int IDS_TAB_TRAVEL_EXPENSES = 1038;
inline constexpr int IDS_COLUMN_DATE = 1039;
inline constexpr int IDS_COLUMN_ACCOUNT = 1040;
inline constexpr int IDS_COLUMN_CATEGORY = 1041;
inline constexpr int IDS_COLUMN_DOCUMENT_NUMBER = 1042;
inline constexpr int IDS_COLUMN_CHECKED = 1043;
inline constexpr int IDS_TRIP_REASON = 1047;
inline constexpr int IDS_TRIP_PURPOSE = 1048;
inline constexpr int IDS_HALF_YEARLY = 1049;
inline constexpr int IDS_YEARLY = 1050;
inline constexpr int IDS_DAILY = 1051;
inline constexpr int IDS_TRIPS_ALL = 1053;       // status cells of the trip list report
inline constexpr int IDS_TRIPS_PRIVATE = 1054;
inline constexpr int IDS_TRIPS_BUSINESS = 1055;

// Lookup tables: the table number is also the key of its title; its default
// contents (a comma-separated list) are under table number + kDefaultsOffset.
inline constexpr int IDS_TABLE_EXPENSE_TYPES = 1019;
inline constexpr int IDS_TABLE_INCOME_TYPES = 1020;
inline constexpr int IDS_TABLE_ACCOUNTS = 1023;
inline constexpr int IDS_TABLE_TRIP_PURPOSES = 1034;
inline constexpr int IDS_TABLE_CURRENCIES = 1035;
inline constexpr int IDS_TABLE_DAILY_ALLOWANCES = 1036;  // a title without a table
inline constexpr int IDS_TABLE_MILEAGE_ALLOWANCES = 1037;
inline constexpr int IDS_TABLE_SUBSISTENCE_ALLOWANCES = 1044;
inline constexpr int IDS_TABLE_LODGING_ALLOWANCES = 1045;
inline constexpr int IDS_TABLE_TRANSPORT = 1046;
inline constexpr int IDS_TABLE_OBJECTS = 1052;
inline constexpr int kDefaultsOffset = 9000;
inline constexpr int IDS_DEFAULTS_EXPENSE_TYPES = 10019;
inline constexpr int IDS_DEFAULTS_INCOME_TYPES = 10020;
inline constexpr int IDS_DEFAULTS_ACCOUNTS = 10023;
inline constexpr int IDS_DEFAULTS_TRIP_PURPOSES = 10034;
inline constexpr int IDS_DEFAULTS_CURRENCIES = 10035;
inline constexpr int IDS_DEFAULTS_MILEAGE_ALLOWANCES = 10037;
inline constexpr int IDS_DEFAULTS_SUBSISTENCE_ALLOWANCES = 10044;
inline constexpr int IDS_DEFAULTS_LODGING_ALLOWANCES = 10045;
inline constexpr int IDS_DEFAULTS_TRANSPORT = 10046;
inline constexpr int IDS_DEFAULTS_TRIP_REASONS = 10047;  // no table uses it
inline constexpr int IDS_DEFAULTS_TRIP_GOALS = 10048;    // no table uses it
inline constexpr int IDS_DEFAULTS_OBJECTS = 10052;

// Report document templates (rich text, written out exactly as stored)
inline constexpr int IDS_RTF_HEAD = 1500;
inline constexpr int IDS_RTF_END = 1501;
inline constexpr int IDS_RTF_BLANK_LINES = 1502;  // not used
inline constexpr int IDS_RTF_LIST_TITLE = 1503;
inline constexpr int IDS_RTF_FILTER_HEADER = 1504;
inline constexpr int IDS_RTF_FILTER_ROW = 1505;
inline constexpr int IDS_RTF_CELL = 1506;
inline constexpr int IDS_RTF_ROW_END = 1507;
inline constexpr int IDS_RTF_LINE = 1508;  // not used
inline constexpr int IDS_RTF_LIST_HEADER = 1509;
inline constexpr int IDS_RTF_TOTAL = 1510;
inline constexpr int IDS_RTF_CELL_RIGHT = 1511;  // not used
inline constexpr int IDS_RTF_LIST_ROW = 1512;
inline constexpr int IDS_RTF_TRAVEL_TITLE = 1513;
inline constexpr int IDS_RTF_TRIP_HEADER = 1514;
inline constexpr int IDS_RTF_DAYS_HEADER = 1515;
inline constexpr int IDS_RTF_KM_HEADER = 1516;
inline constexpr int IDS_RTF_DAYS_KM_ROW = 1517;
inline constexpr int IDS_RTF_EXPENSES_HEADER = 1518;
inline constexpr int IDS_RTF_EXPENSE_ROW = 1519;
inline constexpr int IDS_RTF_NOTES_ROW = 1520;
inline constexpr int IDS_RTF_SUM = 1521;
inline constexpr int IDS_RTF_GRAND_TOTAL = 1522;  // not used
inline constexpr int IDS_RTF_FILTER_TITLE = 1523;
inline constexpr int IDS_RTF_TRIP_LIST_TITLE = 1524;
inline constexpr int IDS_RTF_TRIP_FILTER_HEADER = 1525;
inline constexpr int IDS_RTF_EMPTY_PARAGRAPH = 1526;

// Prompts without a menu item of their own. Further keys in 32771-32887 that
// are menu commands (32798, 32830, 32832, 32834, 32837, 32848, 32861) hold
// their item's text as a label and are named as commands.
inline constexpr int IDS_PROMPT_OVERVIEW = 32776;
inline constexpr int IDS_PROMPT_BASE_DATA = 32778;
inline constexpr int IDS_PROMPT_FILTER = 32797;
inline constexpr int IDS_PROMPT_ATTACHMENTS = 32843;

// Messages and labels 32787-32887
inline constexpr int IDS_LABEL_EXPENSE_TYPE = 32787;
inline constexpr int IDS_LABEL_INCOME_TYPE = 32788;
inline constexpr int IDS_LABEL_CATEGORY = 32789;
inline constexpr int IDS_YES = 32791;
inline constexpr int IDS_NO = 32792;
inline constexpr int IDS_CANCEL = 32793;
inline constexpr int IDS_BOOKING_FIELDS_MISSING = 32794;
inline constexpr int IDS_FILTER_WAV = 32795;
inline constexpr int IDS_FILTER_JPG = 32796;
inline constexpr int IDS_FILE_MISSING = 32799;
inline constexpr int IDS_FILTER_PROGRAMS = 32800;
inline constexpr int IDS_POST = 32801;
inline constexpr int IDS_APPLY = 32802;
inline constexpr int IDS_PLANNED_FIELDS_MISSING = 32803;
inline constexpr int IDS_TRIP_FIELDS_MISSING = 32804;
inline constexpr int IDS_FIELDS_MISSING_SAVE_FAILED = 32805;
inline constexpr int IDS_PERIOD_REVERSED = 32806;
inline constexpr int IDS_ALL_ACCOUNTS = 32820;
inline constexpr int IDS_ALL_INCOME_TYPES = 32821;
inline constexpr int IDS_ALL_EXPENSE_TYPES = 32822;
inline constexpr int IDS_STATUS_BOOKED = 32823;
inline constexpr int IDS_STATUS_PLANNED = 32824;
inline constexpr int IDS_CRITERION_ACCOUNT = 32825;
inline constexpr int IDS_CRITERION_INCOME_TYPE = 32826;
inline constexpr int IDS_CRITERION_EXPENSE_TYPE = 32827;
inline constexpr int IDS_REPORT_IS_TEMPORARY = 32828;
inline constexpr int IDS_PERIOD_TO = 32829;  // "au"
inline constexpr int IDS_TABLES_EMPTY = 32831;
inline constexpr int IDS_STANDARD_RECORDER = 32833;  // the recorder program "Standard" means
inline constexpr int IDS_STANDARD = 32835;
inline constexpr int IDS_BAD_AMOUNT_CHARACTER = 32836;
inline constexpr int IDS_DATE_IN_FUTURE = 32838;
inline constexpr int IDS_CONFIRM_UNLINK_PICTURE = 32839;
inline constexpr int IDS_CONFIRM_UNLINK_VOICE = 32840;
inline constexpr int IDS_INFORMATION_CAPTION = 32841;
inline constexpr int IDS_NEW_ENTRY_NAME = 32842;  // "[Nouvelle saisie]"
inline constexpr int IDS_SETTINGS_NOT_CREATED = 32847;
inline constexpr int IDS_CURRENCY_FIRST_TIME = 32849;
inline constexpr int IDS_NO_FACTOR = 32850;
inline constexpr int IDS_DIVISION_BY_ZERO = 32851;
inline constexpr int IDS_NEW_TRIP_NAME = 32852;  // "[Nouveau voyage]"
inline constexpr int IDS_COLUMN_TRIP = 32853;
inline constexpr int IDS_COLUMN_EXPENSES = 32854;
inline constexpr int IDS_COLUMN_TRIP_PURPOSE = 32855;
inline constexpr int IDS_ALLOWANCE_NEGATIVE = 32856;
inline constexpr int IDS_COLUMN_PRIVATE_BUSINESS = 32857;
inline constexpr int IDS_COLUMN_TRANSPORT = 32858;
inline constexpr int IDS_COLUMN_DEPARTURE = 32859;
inline constexpr int IDS_KM_REVERSED = 32862;
inline constexpr int IDS_TRIP_DATES_REVERSED = 32863;
inline constexpr int IDS_COLUMN_ARRIVAL = 32869;
inline constexpr int IDS_ALL_EXPENSES = 32873;
inline constexpr int IDS_DEDUCTIBLE_ONLY = 32874;
inline constexpr int IDS_NON_DEDUCTIBLE_ONLY = 32875;
inline constexpr int IDS_NO_MATCHING_EXPENSE = 32876;
inline constexpr int IDS_COLUMN_TRIP_REASON = 32878;
inline constexpr int IDS_COLUMN_DEPARTURE_TIME = 32879;
inline constexpr int IDS_COLUMN_DEPARTURE_KM = 32880;
inline constexpr int IDS_COLUMN_ARRIVAL_TIME = 32881;
inline constexpr int IDS_COLUMN_ARRIVAL_KM = 32882;
inline constexpr int IDS_COLUMN_SUBSISTENCE = 32883;
inline constexpr int IDS_COLUMN_MILEAGE = 32884;
inline constexpr int IDS_COLUMN_LODGING = 32885;
inline constexpr int IDS_COLUMN_ADVANCE = 32886;
inline constexpr int IDS_COLUMN_DEDUCTIBLE_EXPENSES = 32887;

// Standard prompts
inline constexpr int IDS_READY = 57345;
inline constexpr int IDS_HELP_MODE = 57346;

// Messages, headings and short labels 61190-61247
inline constexpr int IDS_DATABASE_NOT_OPEN = 61190;
inline constexpr int IDS_BOOKING_CAPTION = 61203;
inline constexpr int IDS_NOTHING_CHANGED = 61204;
inline constexpr int IDS_NEW_BOOKING_CAPTION = 61205;
inline constexpr int IDS_EDIT_BOOKING_CAPTION = 61206;
inline constexpr int IDS_EDIT_TRIP_CAPTION = 61207;
inline constexpr int IDS_NEW_TRIP_CAPTION = 61208;
inline constexpr int IDS_INTERNAL_ERROR = 61209;
inline constexpr int IDS_CONFIRM_DELETE_DATABASE = 61210;  // %1: the database's name
inline constexpr int IDS_DATABASE_NOT_DELETED = 61211;
inline constexpr int IDS_DATABASE_DELETED = 61212;
inline constexpr int IDS_OWN_DATABASE_DELETED = 61213;
inline constexpr int IDS_NOTHING_SELECTED = 61214;
inline constexpr int IDS_WRONG_PASSWORD = 61215;
inline constexpr int IDS_PASSWORDS_DIFFER = 61216;
inline constexpr int IDS_BUDGET_ACCOUNTS = 61217;
inline constexpr int IDS_BUDGET_INCOME_TYPES = 61218;
inline constexpr int IDS_BUDGET_EXPENSE_TYPES = 61219;
inline constexpr int IDS_BUDGET_TRAVEL = 61220;
inline constexpr int IDS_COLUMN_BUDGET = 61221;
inline constexpr int IDS_COLUMN_ACTUAL = 61222;
inline constexpr int IDS_COLUMN_PERCENT = 61223;
inline constexpr int IDS_COLUMN_LIMIT = 61224;
inline constexpr int IDS_TOTAL = 61225;
inline constexpr int IDS_COLUMN_EXPENSE_CATEGORY = 61226;
inline constexpr int IDS_COLUMN_INCOME_CATEGORY = 61227;
inline constexpr int IDS_LIMIT_EXCEEDED = 61228;
inline constexpr int IDS_SAME_ACCOUNTS = 61229;
inline constexpr int IDS_SPLIT_INCOME_CAPTION = 61230;
inline constexpr int IDS_SPLIT_EXPENSE_CAPTION = 61231;
inline constexpr int IDS_SPLIT_CAPTION = 61232;
inline constexpr int IDS_SPLIT_ABOVE_REMAINDER = 61233;
inline constexpr int IDS_SPLIT_REMAINDER_LEFT = 61234;
inline constexpr int IDS_COLUMN_INCOME_EXPENSE = 61235;
inline constexpr int IDS_MARK_INCOME = 61236;
inline constexpr int IDS_MARK_EXPENSE = 61237;
inline constexpr int IDS_INCOME = 61238;
inline constexpr int IDS_EXPENSE = 61239;
inline constexpr int IDS_MARK_PRIVATE = 61240;
inline constexpr int IDS_MARK_BUSINESS = 61241;
inline constexpr int IDS_NO_BASE_CURRENCY = 61242;
inline constexpr int IDS_COLUMN_DEDUCTIBLE = 61243;
inline constexpr int IDS_COLUMN_POSTED = 61244;
inline constexpr int IDS_NEW_TRAVEL_EXPENSE_CAPTION = 61245;
inline constexpr int IDS_EDIT_TRAVEL_EXPENSE_CAPTION = 61246;
inline constexpr int IDS_ALREADY_POSTED = 61247;

}  // namespace res
