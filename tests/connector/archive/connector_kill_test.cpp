// The connector program itself killed while it archives a few hundred
// bookings: after k bodies read, around the rename, after k deletes, before
// and after the commit, and at random moments. The device's transaction dies
// with the connection; after a restart every booking is on the device or in
// a complete archive, never neither, and the restarted connector archives
// what the device still holds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "connector/archive/archive_file.h"
#include "connector/kind_cursor.h"
#include "platform/sys/text.h"
#include "tests/connector/archive/archive_device.h"
#include "tests/connector/archive/killing_relay.h"
#include "tests/connector/connector_program.h"

namespace connector::archive {
namespace {

using namespace std::chrono_literals;
using Action = testing::KillingRelay::Action;

constexpr int kBookings = 300;

// Where a request stands: `walk` counts the walks of the bookings begun so
// far (the selection's, then the archive's), `step` the requests since the
// last one began, that one included.
struct Place {
  int walk = 0, step = 0;
  bool operator==(const Place&) const = default;
};

// What a request is, in a word.
std::string Label(const rapi::Request& request) {
  if (const auto* seek = std::get_if<rapi::SeekValue>(&request))
    return seek->seekType == rapi::CEDB_SEEK_VALUEFIRSTEQUAL ? "first" : "next";
  if (const auto* transaction = std::get_if<rapi::Transaction>(&request))
    return "transaction " + std::to_string(transaction->action);
  if (std::holds_alternative<rapi::DeleteRecords>(request)) return "delete";
  return "other " + std::to_string(request.index());
}

bool BeginsABookingWalk(const rapi::Request& request) {
  const auto* seek = std::get_if<rapi::SeekValue>(&request);
  return seek && seek->seekType == rapi::CEDB_SEEK_VALUEFIRSTEQUAL && seek->value.size() == 1 &&
         seek->value[0].propid == store::kKindPropid &&
         seek->value[0].number == static_cast<std::uint16_t>(store::Kind::Booking);
}

// Follows the requests of a run: their places and labels, the moment the
// archive's walk began, and the action wanted at one place.
class Tracker {
 public:
  Tracker(int archiveWalk, Place killAt, Action action)
      : archiveWalk_(archiveWalk), killAt_(killAt), action_(action) {}

  Action operator()(const rapi::Request& request) {
    if (BeginsABookingWalk(request)) {
      ++place_.walk;
      place_.step = 0;
      if (place_.walk == archiveWalk_) {
        archiveBegan = std::chrono::steady_clock::now();
        archiving_ = true;
      }
    }
    if (archiving_ && Label(request) == "transaction 2") committing = std::chrono::steady_clock::now();
    ++place_.step;
    trace.push_back({place_, Label(request)});
    if (place_ != killAt_) return Action::kPass;
    killedAt = Label(request);
    return action_;
  }
  bool archiving() const { return archiving_; }

  std::vector<std::pair<Place, std::string>> trace;
  std::string killedAt;
  std::chrono::steady_clock::time_point archiveBegan, committing;

 private:
  int archiveWalk_;
  Place killAt_;
  Action action_;
  Place place_;
  std::atomic<bool> archiving_ = false;
};

class ConnectorKillTest : public testing::ArchiveDevice {
 protected:
  // The device holds exactly the bookings B0 to B299, on 10 March 2024.
  void Reseed() {
    std::vector<rapi::CEOID> old;
    CKindCursor cursor(*db, store::Kind::Booking);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) old.push_back(cursor.Current().ObjectId());
    ASSERT_EQ(cursor.error(), 0u);
    if (!old.empty()) ASSERT_TRUE(db->DeleteMany(old));
    for (int i = 0; i < kBookings; ++i) Booking("B" + std::to_string(i), testing::Day(10));
  }

  // A script archiving March's bookings to `file`.
  std::filesystem::path ArchiveScript(const std::filesystem::path& file) {
    const auto script = dir / (file.filename().string() + ".script");
    std::ofstream(script) << "click 10029\nexpect none\ndate 10000 2024-03-01\ndate 10004 2024-03-31\n"
                          << "click 10019\nfile \"" << file.string() << "\"\n"
                          << "expect message 1078\nanswer OK\nexpect none\nclose\nanswer OK\nexpect exit 0\n";
    return script;
  }

  // Runs the connector on `script` through a relay deciding with `tracker`;
  // `killAfter`, when set, kills it that long after the archive's walk began.
  // The wait status.
  int Run(const std::filesystem::path& script, Tracker& tracker,
          std::optional<std::chrono::microseconds> killAfter = std::nullopt) {
    testing::KillingRelay relay(dir / "relay.sock", dir / "rapi.sock", std::ref(tracker));
    EXPECT_TRUE(relay.listening());
    const pid_t pid = connector::testing::StartConnector(dir / "relay.sock", script, dir / "connector.log");
    relay.SetVictim(pid);
    int status = 0;
    for (int i = 0; i < 60'000; ++i) {
      if (killAfter && tracker.archiving()) {
        std::this_thread::sleep_for(*killAfter);
        relay.Kill();
        killAfter.reset();
      }
      if (waitpid(pid, &status, WNOHANG) == pid) break;
      std::this_thread::sleep_for(1ms);
      if (i + 1 == 60'000) {
        ADD_FAILURE() << "the connector never ended";
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
      }
    }
    // The server undoes the transaction once it sees the connection gone.
    bool held = true;
    for (int i = 0; i < 100 && held; ++i) held = connector::testing::DeviceInTransaction(dir / "rapi.sock");
    EXPECT_FALSE(held) << "the transaction outlived its connection";
    return status;
  }

  // The names of the bookings on the device.
  std::multiset<std::string> OnDevice() {
    direct.reset();
    std::multiset<std::string> names;
    for (const auto& record : DirectRecords())
      for (const auto& prop : record)
        if (objstore::PropNumber(prop.propid) == store::booking::Name) names.insert(sys::ToUtf8(prop.text));
    direct.reset();
    return names;
  }

  // The names in the archive at `file`, when one is there; an archive there
  // must be complete.
  std::multiset<std::string> InArchive(const std::filesystem::path& file) {
    std::multiset<std::string> names;
    if (!std::filesystem::exists(file)) return names;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ArchiveContent content;
    EXPECT_EQ(ParseArchive(bytes, content), ArchiveCheck::kOk) << file << " is not a complete archive";
    EXPECT_EQ(content.records.size(), static_cast<std::size_t>(kBookings)) << file;
    for (const auto& body : content.records)
      names.insert(body[backup::FieldIndex(store::Kind::Booking, store::booking::Name)].text);
    return names;
  }

  // Every booking is in one of `places`.
  void ExpectEveryBookingIn(const std::vector<std::multiset<std::string>>& places, const std::string& when) {
    for (int i = 0; i < kBookings; ++i) {
      const std::string name = "B" + std::to_string(i);
      bool found = false;
      for (const auto& place : places) found = found || place.contains(name);
      EXPECT_TRUE(found) << name << " is lost, killed " << when;
    }
  }

  // Removes the temporary files a killed connector left beside `file`: it
  // cannot, and they never pass for an archive.
  void RemoveTemporaries(const std::filesystem::path& file) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().starts_with(file.filename().string() + ".tmp"))
        std::filesystem::remove(entry.path());
  }

  // Kills the connector as `tracker` (or `killAfter`) says while it archives
  // to a file of `name`, then restarts it and checks that nothing is lost.
  void KillAndRestart(const std::string& name, Tracker& tracker,
                      std::optional<std::chrono::microseconds> killAfter, const std::string& when) {
    Reseed();
    const auto file = dir / (name + ".ova");
    const int status = Run(ArchiveScript(file), tracker, killAfter);
    if (!killAfter) EXPECT_TRUE(WIFSIGNALED(status)) << "the connector ended before it was killed " << when;
    const auto onDevice = OnDevice();
    const auto archived = InArchive(file);
    ExpectEveryBookingIn({onDevice, archived}, when);
    RemoveTemporaries(file);

    // Restarted, the connector archives what is left.
    if (onDevice.empty()) return;
    const auto again = dir / (name + "-again.ova");
    Tracker passing(0, {}, Action::kPass);
    const int restarted = Run(ArchiveScript(again), passing);
    EXPECT_TRUE(WIFEXITED(restarted) && WEXITSTATUS(restarted) == 0) << "the restart after " << when;
    EXPECT_TRUE(OnDevice().empty()) << when;
    ExpectEveryBookingIn({archived, InArchive(again)}, when + ", then restarted");
  }
};

TEST_F(ConnectorKillTest, EveryBookingIsOnTheDeviceOrInACompleteArchiveWhereverTheConnectorDies) {
  // A whole run first, followed, to find the places of its steps.
  Reseed();
  Tracker control(0, {}, Action::kPass);
  const auto whole = Run(ArchiveScript(dir / "whole.ova"), control);
  ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0);
  ASSERT_TRUE(OnDevice().empty());
  ExpectEveryBookingIn({InArchive(dir / "whole.ova")}, "never");
  const auto& trace = control.trace;
  const auto find = [&trace](const std::string& label, bool last = false) {
    Place found;
    for (const auto& [place, what] : trace)
      if (what == label && (last || found.walk == 0)) found = place;
    return found;
  };
  const Place begin = find("transaction 1"), commit = find("transaction 2");
  const Place firstDelete = find("delete"), lastDelete = find("delete", true);
  ASSERT_GE(begin.walk, 2) << "the selection's walk, then the archive's";
  ASSERT_EQ(commit.walk, begin.walk);
  ASSERT_NE(firstDelete, lastDelete) << "more than one exchange of deletes";
  const int walk = begin.walk;
  // The archive's walk: its requests before the transaction begins.
  int lastRead = 0;
  for (const auto& [place, what] : trace)
    if (place.walk == walk && place.step < begin.step && (what == "first" || what == "next"))
      lastRead = place.step;
  ASSERT_GE(lastRead, 3) << "the archive's walk reads in several exchanges";

  const struct {
    const char* when;
    Place at;
    Action action;
  } kPoints[] = {
      {"before the first body", {walk, 1}, Action::kKillBefore},
      {"after a first batch of bodies", {walk, 2}, Action::kKillBefore},
      {"with the last bodies on their way", {walk, lastRead}, Action::kKillBefore},
      {"after the last body, around the rename", {walk, lastRead}, Action::kKillAfterReply},
      {"after the rename", {walk, begin.step - 1}, Action::kKillBefore},
      {"before the transaction", begin, Action::kKillBefore},
      {"after the transaction began", begin, Action::kKillAfterReply},
      {"after the first deletes", firstDelete, Action::kKillAfterReply},
      {"after the last deletes, before the commit", lastDelete, Action::kKillAfterReply},
      {"at the commit", commit, Action::kKillBefore},
      {"after the commit", commit, Action::kKillAfterReply},
  };
  int n = 0;
  for (const auto& point : kPoints) {
    Tracker tracker(walk, point.at, point.action);
    KillAndRestart("point" + std::to_string(++n), tracker, std::nullopt, point.when);
    const auto expected = std::find_if(trace.begin(), trace.end(),
                                       [&](const auto& seen) { return seen.first == point.at; });
    ASSERT_NE(expected, trace.end());
    EXPECT_EQ(tracker.killedAt, expected->second) << "the run took another path, killed " << point.when;
  }

  // Random moments from the archive's first request to its commit in a
  // whole run.
  Tracker timing(walk, {}, Action::kPass);
  Reseed();
  ASSERT_EQ(Run(ArchiveScript(dir / "timed.ova"), timing), 0);
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(timing.committing - timing.archiveBegan);
  const auto seed = std::random_device()();
  std::mt19937 random(seed);
  for (int i = 0; i < 8; ++i) {
    const auto after =
        std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, span.count())(random));
    Tracker tracker(walk, {}, Action::kPass);
    KillAndRestart("random" + std::to_string(i), tracker, after,
                   std::to_string(after.count()) + " us into the archive (seed " + std::to_string(seed) + ")");
  }
}

}  // namespace
}  // namespace connector::archive
