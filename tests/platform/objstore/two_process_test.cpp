// Two processes on one store file: visibility of writes, the delete refusal
// while another process holds a handle, and a writer killed mid-series.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/objstore/errors.h"
#include "platform/objstore/object_store.h"
#include "tests/support/temp_dir.h"

namespace objstore {
namespace {

constexpr CEPROPID kKind = MakePropId(99, CEVT_UI2);
const SortOrder kKindOrder[] = {{kKind, 0}};

// A child process that runs `body` on its own connection to the store; the
// pipe lets it tell the parent when it has reached a point.
class Child {
 public:
  // Body is called as body(store, fd) and its return value becomes the exit status that Wait gives
  // back; 99 means the child could not open the store.
  template <typename Body>
  Child(const std::filesystem::path& storePath, Body body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string error;
      auto store = ObjectStore::Open(storePath, error);
      int status = store ? body(*store, fds[1]) : 99;
      // _exit skips destructors and exit handlers, so the child neither closes its store in the
      // ordinary way nor runs its copy of the parent's fixture teardown.
      _exit(status);
    }
    // With the parent's write end closed, a child that dies unreported gives end of file;
    // otherwise Report would block forever.
    close(fds[1]);
    readFd_ = fds[0];
  }
  ~Child() {
    // Wait sets pid_ to -1, so a child already reaped is not signalled again; kill with -1 would
    // reach every process it may signal.
    if (pid_ > 0) Kill();
    if (readFd_ >= 0) close(readFd_);
  }
  // Waits for the child to report one number.
  long Report() {
    long value = -1;
    // End of file reads 0 bytes and an error gives -1; neither equals the size of a long, so both
    // report -1.
    return read(readFd_, &value, sizeof value) == sizeof value ? value : -1;
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Kill() {
    kill(pid_, SIGKILL);
    // Reaping here means the process is gone when Kill returns.
    Wait();
  }

 private:
  pid_t pid_ = -1;
  int readFd_ = -1;
};

void Tell(int fd, long value) { (void)!write(fd, &value, sizeof value); }

DbHandle OpenTalvero(ObjectStore& store) {
  CEOID oid = 0;
  return store.OpenDatabase(oid, u"Talvero", kKind);
}

class TwoProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    store = ObjectStore::Open(path, error);
    ASSERT_TRUE(store) << error;
    dbOid = store->CreateDatabase(u"Talvero", 0, kKindOrder);
    ASSERT_NE(dbOid, 0u);
  }
  testing_support::TempDir dir;
  // Uses dir, so it must be declared after it: members are initialised in declaration order.
  std::filesystem::path path = dir / "objectstore.db";
  std::unique_ptr<ObjectStore> store;
  CEOID dbOid = 0;
};

TEST_F(TwoProcessTest, AWriteIsSeenByTheOtherProcessAtItsNextRead) {
  const DbHandle handle = OpenTalvero(*store);
  // A miss first, so the handle has already read the store before the other process writes.
  EXPECT_EQ(store->SeekValue(handle, CEDB_SEEK_VALUEFIRSTEQUAL, PropVal::UI2(99, 10)), 0u);

  Child writer(path, [](ObjectStore& other, int) {
    const DbHandle h = OpenTalvero(other);
    return other.WriteRecord(h, 0, std::vector{PropVal::UI2(99, 10), PropVal::String(200, u"café")})
               ? 0 : 1;
  });
  ASSERT_EQ(writer.Wait(), 0);

  const CEOID oid = store->SeekValue(handle, CEDB_SEEK_VALUEFIRSTEQUAL, PropVal::UI2(99, 10));
  ASSERT_NE(oid, 0u);
  std::vector<PropVal> props;
  ASSERT_EQ(store->ReadRecord(handle, props), oid);
  EXPECT_EQ(props[1].text, u"café");
}

TEST_F(TwoProcessTest, AWalkPausedPastItsReadAheadSeesAnotherProcesssWrite) {
  const DbHandle handle = OpenTalvero(*store);
  const CEOID first = store->WriteRecord(handle, 0, std::vector{PropVal::UI2(99, 10)});
  const CEOID second = store->WriteRecord(handle, 0, std::vector{PropVal::UI2(99, 10)});
  // Leaves the handle on the first match with the second still ahead, where a read-ahead may
  // already hold it.
  ASSERT_EQ(store->SeekValue(handle, CEDB_SEEK_VALUEFIRSTEQUAL, PropVal::UI2(99, 10)), first);

  Child deleter(path, [second](ObjectStore& other, int) {
    return other.DeleteRecord(OpenTalvero(other), second) ? 0 : 1;
  });
  ASSERT_EQ(deleter.Wait(), 0);
  usleep(100'000);  // longer than a read-ahead is kept
  EXPECT_EQ(store->SeekValue(handle, CEDB_SEEK_VALUENEXTEQUAL, PropVal::UI2(99, 10)), 0u);
}

TEST_F(TwoProcessTest, ADatabaseOpenInAnotherProcessIsNotDeletedUntilThatProcessLetsGo) {
  Child holder(path, [](ObjectStore& other, int report) {
    const DbHandle h = OpenTalvero(other);
    Tell(report, h != kInvalidHandle);
    pause();  // holds the handle until killed
    return 0;
  });
  // Waiting for the report makes sure the child's handle is open before the delete is tried.
  ASSERT_EQ(holder.Report(), 1);
  EXPECT_FALSE(store->DeleteDatabase(dbOid));
  EXPECT_EQ(store->LastError(), ERROR_SHARING_VIOLATION);

  holder.Kill();  // a handle left by a dead process does not count
  EXPECT_TRUE(store->DeleteDatabase(dbOid));
}

TEST_F(TwoProcessTest, AWriterKilledMidSeriesLeavesOnlyWholeRecords) {
  constexpr int kProps = 17;
  Child writer(path, [](ObjectStore& other, int report) {
    const DbHandle h = OpenTalvero(other);
    std::vector<PropVal> props = {PropVal::UI2(99, 10)};
    // i runs from 1 to 16, giving ids 201 to 216 filled with 'b' to 'q'; with the kind that makes
    // 17 properties.
    for (int i = 1; i < kProps; ++i) props.push_back(PropVal::String(200 + i, std::u16string(300, u'a' + i)));
    // Only a failed write ends this loop, so the kill arrives while writes are still going on.
    for (long written = 1;; ++written) {
      if (!other.WriteRecord(h, 0, props)) return 1;
      if (written == 50) Tell(report, written);
    }
  });
  ASSERT_EQ(writer.Report(), 50);
  writer.Kill();

  std::string error;
  auto reopened = ObjectStore::Open(path, error);
  ASSERT_TRUE(reopened) << error;
  const DbHandle handle = OpenTalvero(*reopened);
  long records = 0;
  std::vector<PropVal> props;
  for (CEOID oid = reopened->SeekValue(handle, CEDB_SEEK_VALUEFIRSTEQUAL, PropVal::UI2(99, 10));
       oid != 0; oid = reopened->SeekValue(handle, CEDB_SEEK_VALUENEXTEQUAL, PropVal::UI2(99, 10))) {
    ASSERT_EQ(reopened->ReadRecord(handle, props), oid);
    ASSERT_EQ(props.size(), static_cast<std::size_t>(kProps));
    EXPECT_EQ(props.back().text, std::u16string(300, u'a' + kProps - 1));
    ++records;
  }
  // The child may have finished more writes between its report and the kill, so 50 is a lower
  // bound.
  EXPECT_GE(records, 50);
}

}  // namespace
}  // namespace objstore
