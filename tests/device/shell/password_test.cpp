// Password protection: the stored verifier, the prompt at start-up and the
// settings dialog.

#include <openssl/evp.h>

#include <gmock/gmock.h>

#include <array>
#include <string>

#include "device/shell/password_dlg.h"
#include "device/shell/password_profile.h"
#include "device/shell/password_settings_dlg.h"
#include "device/shell/password_verifier.h"
#include "platform/sys/text.h"
#include "platform/ui/resource_check.h"
#include "tests/device/shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace res::password;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ui::Status;
using Cond = ui::steps::Condition;

// Exercises password storage on three levels: the verifier functions called directly, the two
// dialogs run alone under automation, and the whole program started with protection on. A password
// is stored as a verifier (salt and digest in hex) or as plain text, and the tests follow how a
// value passes from the second form to the first. The dialog tests write the profile, open the
// dialog, drive it with text and clicks, then read the profile back. NoSalt plays a random source
// that fails, for the paths where no verifier can be made.
bool NoSalt(std::span<unsigned char>) { return false; }

// The digest of `password` with `salt` as a verifier holds it, computed here
// without the program's code.
std::string IndependentDigest(std::u16string_view password, const std::string& salt_hex) {
  std::string bytes;
  // Low byte first whatever the machine's byte order, so é (U+00E9) contributes e9 00. The accents
  // in the test's password would expose a digest taken over UTF-8.
  for (char16_t unit : password) {
    bytes.push_back(static_cast<char>(unit & 0xff));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  // Two hex digits make one byte: i = 1 reads digits 2 and 3. std::stoi throws on text that is not
  // hex, so the caller checks the verifier's shape first.
  std::array<unsigned char, 16> salt{};
  for (std::size_t i = 0; i < salt.size(); ++i) {
    salt[i] = static_cast<unsigned char>(std::stoi(salt_hex.substr(2 * i, 2), nullptr, 16));
  }
  std::array<unsigned char, 32> digest{};
  // Iteration count, hash and output length must equal the program's, or the digests would differ.
  // EXPECT is used because ASSERT cannot leave a function that returns a value.
  EXPECT_EQ(PKCS5_PBKDF2_HMAC(bytes.data(), static_cast<int>(bytes.size()), salt.data(),
                              static_cast<int>(salt.size()), 600000, EVP_sha256(),
                              static_cast<int>(digest.size()), digest.data()),
            1);
  std::string hex;
  for (unsigned char byte : digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

TEST(shellPasswordVerifier, IsSaltedPbkdf2OfTheUtf16BytesInTheStoredForm) {
  const std::u16string password = u"Clé été 2024";
  const std::string verifier = sys::ToUtf8(shell::MakePasswordVerifier(password));
  // 32 digits, a colon and 64 digits make 97 characters, so the digest starts at index 33. ASSERT
  // stops the test before a shorter text is cut up.
  ASSERT_THAT(verifier, MatchesRegex("[0-9a-f]{32}:[0-9a-f]{64}"));
  EXPECT_EQ(verifier.substr(33), IndependentDigest(password, verifier.substr(0, 32)));
  // A fresh salt each time: the same password never gives the same value.
  EXPECT_NE(sys::ToUtf8(shell::MakePasswordVerifier(password)), verifier);
  // A failing salt source gives an empty string, not a verifier built on an unfilled salt.
  EXPECT_TRUE(shell::MakePasswordVerifier(password, &NoSalt).empty());
}

TEST(shellPasswordVerifier, MatchesTheSameTextOnlyAndTakesOtherFormsAsPlainText) {
  const std::u16string verifier = shell::MakePasswordVerifier(u"Secret");
  // Raises only a to f, 'a' (97) becoming 'A' (65). The digits still spell the same bytes, yet the
  // table below expects this text to count as damaged.
  const std::u16string upper = [&] {
    std::u16string text = verifier;
    for (char16_t& c : text) c = (c >= u'a' && c <= u'f') ? c - 32 : c;
    return text;
  }();
  struct Case {
    std::u16string stored, typed;
    bool matches;
  };
  // The damaged rows each break one rule of the form: the case of the digits, the length (60 of 97
  // characters), the colon at index 32, the digits themselves. The last row shows that such a text
  // still works as a plain password.
  const Case cases[] = {
      {verifier, u"Secret", true},
      {verifier, u"secret", false},  // case matters
      {verifier, u"Secret ", false},
      {verifier, u"", false},
      {verifier, verifier, false},  // the stored value is no password
      {u"", u"", true},              // nothing set: an empty entry
      {u"", u"x", false},
      {u"Plain", u"Plain", true},
      {u"Plain", u"plain", false},
      {u"Plain", u"Plai", false},
      // Damaged verifiers are plain text: only the damaged text itself matches.
      {upper, u"Secret", false},
      {verifier.substr(0, 60), u"Secret", false},
      {verifier.substr(0, 32) + u"-" + verifier.substr(33), u"Secret", false},
      {u"zz" + verifier.substr(2), u"Secret", false},
      {u"zz" + verifier.substr(2), u"zz" + verifier.substr(2), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::PasswordMatches(c.stored, c.typed), c.matches)
        << sys::ToUtf8(c.stored) << " / " << sys::ToUtf8(c.typed);
  }
}

// Adds to the shell fixture the means to run each password dialog without the program around it.
class shellPassword : public ShellTest {
 protected:
  sys::ProfileStore& Profile() {
    // Opened on first use, then kept. Key and application name must equal those in SetProfileInt,
    // or the flags written there would not be seen here.
    if (!profile) {
      profile.emplace(sys::RegistryPath(device.path()));
      profile->SetRegistryKey(u"Quorvix\\Talvero");
      profile->SetApplicationName(title());
    }
    return *profile;
  }
  // The modal result becomes the run's exit code, which ExpectExit checks. One run holds one
  // program, so a test that needs several prompts passes further runs of its own.
  void OpenPrompt(ui::Automation* on = nullptr) {
    ASSERT_EQ((on ? *on : run).Start([this](ui::WindowSystem& system) {
      shell::CPasswordDlg dialog(system, Profile());
      return dialog.DoModal();
    }), Status::Ok());
  }
  // `salt` is captured by value because the dialog goes on running after this method has returned.
  void OpenSettings(shell::SaltSource salt = &shell::DrawRandomSalt) {
    ASSERT_EQ(run.Start([this, salt](ui::WindowSystem& system) {
      shell::CPasswordSettingsDlg dialog(system, Profile(), salt);
      return dialog.DoModal();
    }), Status::Ok());
  }
  std::u16string Stored() { return shell::StoredPassword(Profile()); }
  // Asks on the program's thread, where the windows live. The result is 0 when no window has the
  // focus.
  int FocusedControl() {
    int id = 0;
    run.Perform([&id](ui::WindowSystem& system, ui::Status& verdict) {
      verdict = ui::Status::Ok();
      if (ui::Window* focus = system.Focus()) id = focus->id();
    });
    return id;
  }

  std::optional<sys::ProfileStore> profile;
};

TEST_F(shellPassword, PromptEndsWithOkOnlyForTheStoredPassword) {
  struct Case {
    std::u16string typed;
    int result;
  };
  shell::StorePassword(Profile(), shell::MakePasswordVerifier(u"Secret"));
  // The second entry differs in case alone; it ends the dialog with Cancel at once, without
  // another try.
  for (const Case& c : {Case{u"Secret", ui::kIdOk}, Case{u"SECRET", ui::kIdCancel}}) {
    ui::Automation prompt(resources.chain(), std::chrono::seconds(30));
    OpenPrompt(&prompt);
    ASSERT_EQ(prompt.Type(IDC_PASSWORD, c.typed), Status::Ok());
    ASSERT_EQ(prompt.Click(ui::kIdOk), Status::Ok());
    EXPECT_EQ(prompt.ExpectExit(c.result), Status::Ok()) << sys::ToUtf8(c.typed);
  }
  OpenPrompt();
  ASSERT_EQ(run.Close(), Status::Ok());
  EXPECT_EQ(run.ExpectExit(ui::kIdCancel), Status::Ok());
}

TEST_F(shellPassword, APlainStoredPasswordIsAcceptedAndThenReplacedByAVerifier) {
  shell::StorePassword(Profile(), u"Plain Text");
  OpenPrompt();
  ASSERT_EQ(run.Type(IDC_PASSWORD, u"Plain Text"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectExit(ui::kIdOk), Status::Ok());
  // Read after ExpectExit, when the dialog has finished writing. Having the form of a verifier is
  // not enough: it must also match the password just typed.
  const std::u16string stored = Stored();
  EXPECT_TRUE(shell::IsPasswordVerifier(stored));
  EXPECT_TRUE(shell::PasswordMatches(stored, u"Plain Text"));
}

TEST_F(shellPassword, AWrongPasswordLeavesAPlainValueAsItWas) {
  shell::StorePassword(Profile(), u"Plain Text");
  OpenPrompt();
  ASSERT_EQ(run.Type(IDC_PASSWORD, u"plain text"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectExit(ui::kIdCancel), Status::Ok());
  // The typed text differs only in case, so the unchanged value shows that replacement waits for a
  // match.
  EXPECT_EQ(Stored(), u"Plain Text");
}

TEST_F(shellPassword, StartUpWithProtectionOnAndNoPasswordTakesAnEmptyEntry) {
  SetProfileInt(u"PasswordActive", 1);
  // Set before the start, since AskPassword reads the flag while the program starts. The real
  // prompt then runs first, and "password" is journaled once it has ended.
  operations.password_real = true;
  StartProgram();
  ASSERT_EQ(run.ExpectDialog(res::IDD_PASSWORD), Status::Ok());
  EXPECT_EQ(FocusedControl(), IDC_PASSWORD);
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectCaption(title()), Status::Ok());
  EXPECT_EQ(operations.journal.front(), "password");
  // An empty stored value accepts the empty entry but, unlike other plain text, is not turned into
  // a verifier.
  EXPECT_TRUE(Stored().empty());
}

TEST_F(shellPassword, AWrongPasswordAtStartUpShows61215AndEndsTheProgram) {
  SetProfileInt(u"PasswordActive", 1);
  shell::StorePassword(Profile(), shell::MakePasswordVerifier(u"Secret"));
  operations.password_real = true;
  StartProgram();
  ASSERT_EQ(run.Type(IDC_PASSWORD, u"Secreet"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_WRONG_PASSWORD, u"Mot de passe incorrect !"), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectExit(shell::kExitStartupFailed), Status::Ok());
  // The lone entry shows that start-up went no further: no alarm, currency or seeding step
  // followed.
  EXPECT_THAT(operations.journal, ElementsAre("password"));
}

TEST_F(shellPassword, SettingsStoreANewVerifierOfTheEditedPassword) {
  OpenSettings();
  ASSERT_EQ(run.Expect(IDC_ACTIVE, Cond::kUnchecked), Status::Ok());
  EXPECT_EQ(FocusedControl(), IDC_PASSWORD);
  ASSERT_EQ(run.Click(IDC_ACTIVE), Status::Ok());
  ASSERT_EQ(run.Type(IDC_PASSWORD, u"Neuf"), Status::Ok());
  ASSERT_EQ(run.Type(IDC_CONFIRMATION, u"Neuf"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectExit(ui::kIdOk), Status::Ok());
  EXPECT_TRUE(shell::PasswordActive(Profile()));
  EXPECT_TRUE(shell::IsPasswordVerifier(Stored()));
  EXPECT_TRUE(shell::PasswordMatches(Stored(), u"Neuf"));
}

TEST_F(shellPassword, DifferentEditsShow61216WithTheTickStoredAlreadyAndTheOldPasswordKept) {
  const std::u16string old = shell::MakePasswordVerifier(u"Ancien");
  shell::StorePassword(Profile(), old);
  OpenSettings();
  ASSERT_EQ(run.Click(IDC_ACTIVE), Status::Ok());
  ASSERT_EQ(run.Type(IDC_PASSWORD, u"Neuf"), Status::Ok());
  ASSERT_EQ(run.Type(IDC_CONFIRMATION, u"Nouveau"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_PASSWORDS_DIFFER, u"Les mots de passe ne sont pas identiques"),
            Status::Ok());
  // Checked while the message is still open, so the tick must have been written before the message
  // appeared.
  EXPECT_TRUE(shell::PasswordActive(Profile()));
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_PASSWORD_SETTINGS), Status::Ok());
  ASSERT_EQ(run.Click(IDC_QUIT), Status::Ok());
  ASSERT_EQ(run.ExpectExit(ui::kIdCancel), Status::Ok());
  // Leaving by IDC_QUIT does not take the tick back. The comparison with `old` is exact: even a
  // new verifier of the same password would fail it, having another salt.
  EXPECT_TRUE(shell::PasswordActive(Profile()));
  EXPECT_EQ(Stored(), old);
}

TEST_F(shellPassword, UntickingWithEmptyEditsSwitchesOffAndKeepsTheVerifier) {
  const std::u16string old = shell::MakePasswordVerifier(u"Ancien");
  shell::StorePassword(Profile(), old);
  SetProfileInt(u"PasswordActive", 1);
  OpenSettings();
  ASSERT_EQ(run.Expect(IDC_ACTIVE, Cond::kChecked), Status::Ok());
  ASSERT_EQ(run.Click(IDC_ACTIVE), Status::Ok());
  // Two empty edits are equal, yet they mean that the password stays; no verifier of an empty text
  // is stored.
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectExit(ui::kIdOk), Status::Ok());
  EXPECT_FALSE(shell::PasswordActive(Profile()));
  EXPECT_EQ(Stored(), old);
}

TEST_F(shellPassword, WithoutASaltTheSettingsShow1029AndTheOldPasswordStays) {
  const std::u16string old = shell::MakePasswordVerifier(u"Ancien");
  shell::StorePassword(Profile(), old);
  OpenSettings(&NoSalt);
  ASSERT_EQ(run.Type(IDC_PASSWORD, u"Neuf"), Status::Ok());
  ASSERT_EQ(run.Type(IDC_CONFIRMATION, u"Neuf"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  // The two edits agree, so it is the missing salt that brings the message. The dialog then stays
  // open for another try.
  ASSERT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_PASSWORD_SETTINGS), Status::Ok());
  EXPECT_EQ(Stored(), old);
}

TEST(shellPasswordResources, TheLibraryHoldsEveryResourceOfPasswordsAndAdministration) {
  shell::OrvendalResources resources;
  std::string error;
  ASSERT_TRUE(resources.EnsureLoaded(&error)) << error;
  const int dialogs[] = {res::IDD_PASSWORD, res::IDD_PASSWORD_SETTINGS, res::IDD_DATABASE_ADMIN};
  const int strings[] = {res::IDS_WRONG_PASSWORD,          res::IDS_PASSWORDS_DIFFER,
                         res::IDS_CHANGE_FAILED,           res::IDS_CONFIRM_DELETE_DATABASE,
                         res::IDS_DATABASE_NOT_DELETED,    res::IDS_DATABASE_DELETED,
                         res::IDS_OWN_DATABASE_DELETED};
  // A control is looked up within its dialog, so IDC_PASSWORD is listed once for each of the two
  // dialogs that have it.
  const ui::ControlNeed controls[] = {
      {res::IDD_PASSWORD, IDC_PASSWORD, ui::ControlKind::kEdit},
      {res::IDD_PASSWORD_SETTINGS, IDC_PASSWORD, ui::ControlKind::kEdit},
      {res::IDD_PASSWORD_SETTINGS, IDC_CONFIRMATION, ui::ControlKind::kEdit},
      {res::IDD_PASSWORD_SETTINGS, IDC_ACTIVE, ui::ControlKind::kCheckBox},
      {res::IDD_DATABASE_ADMIN, res::database_admin::IDC_DATABASES, ui::ControlKind::kListBox},
  };
  const ui::ResourceNeeds needs{.dialogs = dialogs, .strings = strings, .controls = controls};
  EXPECT_THAT(ui::FindMissingResources(resources.chain(), needs), ::testing::IsEmpty());
}

}  // namespace
}  // namespace shell_test
