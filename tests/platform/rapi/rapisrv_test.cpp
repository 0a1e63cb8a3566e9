// rapisrv as a real process on a temporary device: who may connect, bad
// frames, clients and servers that go away, many connections at once, and
// what silent clients and the open-file limit may cost it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/objstore/errors.h"
#include "platform/objstore/object_store.h"
#include "platform/rapi/rapi_client.h"
#include "platform/rapi/socket_channel.h"
#include "platform/rapi/socket_dialer.h"
#include "tests/platform/rapi/rapisrv_process.h"
#include "tests/support/scoped_umask.h"
#include "tests/support/temp_dir.h"

namespace rapi {
namespace {

using namespace std::chrono_literals;
using objstore::PropVal;
using testing::RapisrvProcess;

// Runs rapisrv as a child process on a temporary directory and judges it from outside: by the
// answers it gives, its socket file, its log, its exit code and what /proc says of it. Connect
// gives a full client that has reached the server, while Greeted gives a bare channel on which a
// test can send frames no client would send. The fixture is new for each test, so every server,
// socket path and log belongs to one test. A test starts its server first, then connects, and
// mostly stops the server before it searches the log.
constexpr CEPROPID kKind = MakePropId(99, CEVT_UI2);
// Serves as both user and group id in AsNobody. The refusal test looks for the same number spelled
// out in the server's log, so the two must change together.
constexpr uid_t kNobody = 65534;

class RapisrvTest : public ::testing::Test {
 protected:
  // EXPECT is used because ASSERT cannot stand in a function that returns a value. A server that
  // never listens is therefore still returned, with the failure and its log already recorded.
  std::unique_ptr<RapisrvProcess> StartServer() {
    auto server = std::make_unique<RapisrvProcess>(dir.path(), socket, dir / "rapisrv.log");
    EXPECT_TRUE(server->WaitUntilListening()) << server->Log();
    return server;
  }

  // S_OK from CeRapiInitEx only means that dialing has begun; it comes even when no server exists.
  // The event tells that a server answered, so the client counts as connected only after the wait.
  // Null means that either step failed, and callers assert on it.
  std::unique_ptr<RapiClient> Connect(std::chrono::milliseconds timeout = RapiClient::kDefaultCallTimeout) {
    auto client = std::make_unique<RapiClient>(std::make_unique<SocketDialer>(socket), timeout);
    RAPIINIT init{sizeof(RAPIINIT), nullptr, E_FAIL};
    if (client->CeRapiInitEx(&init) != S_OK || !init.heRapiInit->Wait(10s)) return nullptr;
    return client;
  }

  // A raw connection that has been greeted.
  std::unique_ptr<SocketChannel> Greeted() {
    auto channel = std::make_unique<SocketChannel>(ConnectUnixSocket(socket));
    std::string body;
    // Any whole frame in answer counts as the greeting's reply; its content is not decoded here.
    // Without this step the server would refuse the next frame for coming before the greeting, and
    // a test would see the right closing for the wrong reason.
    if (!channel->Send(EncodeFrame(Request{Hello{}}), Deadline()) ||
        channel->Receive(body, Deadline()) != Channel::Status::Frame)
      return nullptr;
    return channel;
  }

  // A socket at the server's path that listens but never accepts.
  int ListenWithoutAccepting() {
    // The kernel completes connections into the listen queue without any accept, so a client's
    // connect succeeds here and only the reply to its greeting is missing. The caller closes the
    // returned descriptor; -1 means the setup failed.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto address = SocketAddress(socket);
    if (fd < 0 || !address ||
        bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 || listen(fd, 4) != 0) {
      return -1;
    }
    return fd;
  }

  // An absolute time, worked out anew at each call, so every send or receive that asks for it gets
  // its own ten seconds.
  static Channel::Clock::time_point Deadline() { return Channel::Clock::now() + 10s; }

  // The descriptors the server holds open.
  static int OpenFiles(RapisrvProcess& server) {
    // The folder holds one entry per open descriptor. With an error code passed in, a folder that
    // cannot be read gives an end iterator instead of an exception, and the count is 0.
    const auto folder = std::filesystem::path("/proc") / std::to_string(server.pid()) / "fd";
    std::error_code ec;
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder, ec), {}));
  }

  // Waits (up to ten seconds) until the server holds `count` descriptors or fewer.
  static bool OpenFilesFallTo(RapisrvProcess& server, int count) {
    // Polling is needed because the server closes its sockets in its own time after a client
    // leaves. 1000 rounds of 10 ms make the ten seconds.
    for (int i = 0; i < 1000; ++i) {
      if (OpenFiles(server) <= count) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  // An open-file limit that leaves the server room for `room` more
  // descriptors: new ones take the lowest free numbers, which must stay below it.
  static rlim_t LimitWithRoomFor(RapisrvProcess& server, int room) {
    // The limit is one above the highest descriptor number allowed, not a count, so gaps below the
    // highest open number must be counted as room. With 0, 1, 2, 3 and 5 open and room for 2, the
    // loop finds 4 and 6 free and returns 7.
    std::set<int> open;
    const auto folder = std::filesystem::path("/proc") / std::to_string(server.pid()) / "fd";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      open.insert(std::stoi(entry.path().filename().string()));
    int fd = 0;
    for (int free = 0; free < room; ++fd) {
      if (!open.count(fd)) ++free;
    }
    return static_cast<rlim_t>(fd);
  }

  // The processor time the server used so far.
  static std::chrono::duration<double> CpuTime(RapisrvProcess& server) {
    std::ifstream in(std::filesystem::path("/proc") / std::to_string(server.pid()) / "stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The command name stands in parentheses and may itself hold spaces or parentheses, so the
    // text is cut at the last one; counting fields from the start of the line could go wrong.
    std::istringstream fields(text.substr(text.rfind(')') + 2));  // after the command name
    std::string field;
    for (int i = 3; i < 14; ++i) fields >> field;  // state ... cmajflt
    // Fields 14 and 15 are user and system time in clock ticks. At 100 ticks a second, 150 and 50
    // ticks give 2 seconds.
    double user = 0, system = 0;
    fields >> user >> system;
    return std::chrono::duration<double>((user + system) / static_cast<double>(sysconf(_SC_CLK_TCK)));
  }

  // The processor time the server uses over two seconds of waiting.
  static std::chrono::duration<double> CpuTimeWhileWaiting(RapisrvProcess& server) {
    // Callers allow less than 200 ms of these two seconds, a tenth of one processor. A loop that
    // retries without pausing would use far more.
    const auto before = CpuTime(server);
    std::this_thread::sleep_for(2s);
    return CpuTime(server) - before;
  }

  // The search goes on one character after each match, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  static int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
  }

  // The create's result is not looked at, because several clients of one test call this in turn
  // and need only the open to work. With an object id of 0 the database is found by name. Any
  // failure shows as INVALID_HANDLE_VALUE, with the reason in the client's last error.
  HANDLE CreateAndOpen(RapiClient& client) {
    const SORTORDERSPEC orders[] = {{kKind, 0}};
    client.CeCreateDatabase(u"Talvero", 0, 1, orders);
    CEOID oid = 0;
    return client.CeOpenDatabase(&oid, u"Talvero", kKind, 0, nullptr);
  }

  // Must stay declared before the socket path, whose initializer uses it.
  testing_support::TempDir dir;
  std::filesystem::path socket = dir / "rapi.sock";
};

// lstat is used so that a symbolic link at the path would not pass for the socket itself. Mode
// 0600 is what keeps other users from connecting at all.
TEST_F(RapisrvTest, ListensForItsOwnerOnlyAndRemovesItsSocketOnSigterm) {
  auto server = StartServer();
  struct stat info {};
  ASSERT_EQ(lstat(socket.c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(server->Stop(SIGTERM), 0);
  EXPECT_FALSE(std::filesystem::exists(socket));
}

// The client is idle with an open handle when the signal comes, so the server must end a session
// that is waiting for its next frame. The client learns of it through its next call.
TEST_F(RapisrvTest, SigtermEndsLiveConnectionsToo) {
  auto server = StartServer();
  auto client = Connect();
  ASSERT_TRUE(client);
  ASSERT_NE(CreateAndOpen(*client), INVALID_HANDLE_VALUE);
  EXPECT_EQ(server->Stop(SIGTERM), 0);
  EXPECT_FALSE(std::filesystem::exists(socket));
  EXPECT_EQ(CreateAndOpen(*client), INVALID_HANDLE_VALUE);
  EXPECT_EQ(client->CeGetLastError(), ERROR_NOT_CONNECTED);
}

// Three cases for a path that already exists: a live server's socket, a socket file with no server
// behind it, and an ordinary file. Only the second may be taken over; in the others the new server
// exits with 1 and leaves what it found.
TEST_F(RapisrvTest, ASocketInUseOrNotASocketIsLeftAloneAndAStaleOneReplaced) {
  auto first = StartServer();
  RapisrvProcess second(dir.path(), socket, dir / "second.log");
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_NE(second.Log().find("another server listens"), std::string::npos) << second.Log();
  EXPECT_TRUE(Connect()) << "the first server goes on serving";

  // SIGKILL cannot be caught, so the server gets no chance to remove the file.
  first->Stop(SIGKILL);  // leaves its socket file behind
  ASSERT_TRUE(std::filesystem::exists(socket));
  auto third = StartServer();
  EXPECT_TRUE(Connect());

  const auto notASocket = dir / "notes.txt";
  std::ofstream(notASocket) << "keep me";
  RapisrvProcess refused(dir.path(), notASocket, dir / "refused.log");
  EXPECT_EQ(refused.Wait(), 1);
  std::ifstream kept(notASocket);
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "keep me");
}

// Runs `body` in a child process as the user `nobody`; its exit code.
template <class Body>
int AsNobody(Body body) {
  // The child reports only through its exit code; a gtest failure recorded in it would be lost
  // with its copy of the memory. Codes 0 to 2 belong to the bodies used here, 90 means the change
  // of user failed, and -1 that the child did not exit normally.
  const pid_t pid = fork();
  if (pid == 0) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // _exit then skips the exit handlers and buffers copied from the test process.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(90);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RapisrvTest, AnotherUsersConnectionIsRefusedBeforeAnyCall) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run a client as another user";
  auto server = StartServer();
  // Lets other users pass through the folder without listing it. Otherwise the connect would
  // already fail at the folder and prove nothing about the socket's own mode.
  ASSERT_EQ(chmod(dir.path().c_str(), 0711), 0);
  // The socket's mode keeps the other user out...
  EXPECT_EQ(AsNobody([&] { return ConnectUnixSocket(socket) < 0 ? 0 : 1; }), 0);
  // ...and were it open, the server would still refuse the other user.
  ASSERT_EQ(chmod(socket.c_str(), 0666), 0);
  // 2 means the connect failed although the mode now allows it, 1 that the server answered or
  // stayed silent, 0 that it closed the connection. The send's result is ignored, since the server
  // may have closed before the greeting arrives.
  EXPECT_EQ(AsNobody([&] {
              const int fd = ConnectUnixSocket(socket);
              if (fd < 0) return 2;
              SocketChannel channel(fd);
              std::string body;
              channel.Send(EncodeFrame(Request{Hello{}}), Deadline());
              return channel.Receive(body, Deadline()) == Channel::Status::Closed ? 0 : 1;
            }),
            0);
  EXPECT_TRUE(Connect()) << "the owner is still served";
  server->Stop();
  EXPECT_NE(server->Log().find("refused a connection from user 65534"), std::string::npos) << server->Log();
}

TEST_F(RapisrvTest, ABadFrameClosesThatConnectionOnly) {
  auto server = StartServer();
  auto client = Connect();
  ASSERT_TRUE(client);
  const HANDLE db = CreateAndOpen(*client);
  ASSERT_NE(db, INVALID_HANDLE_VALUE);
  // The first four bytes are the length, lowest byte first: 2, followed by a two-byte body that
  // names no known message. The explicit size of 6 is needed because a string built from the
  // literal alone would end at the first zero byte.
  const std::string unknownId = std::string("\x02\x00\x00\x00\x32\x00", 6);
  // A length of 2147483647 with no body after it. The server must refuse on the length alone; if
  // it waited for the body, the receive below would run into its deadline.
  const std::string tooLong = std::string("\xFF\xFF\xFF\x7F", 4);
  const struct {
    const char* what;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"unknown message", unknownId, "does not decode"},
      {"length out of bounds", tooLong, "length out of bounds"},
      {"another connection's handle", EncodeFrame(Request{ReadRecord{db}}), "does not belong"},
  };
  for (const auto& c : cases) {
    // Each case needs a connection of its own, because the one before ended closed.
    auto raw = Greeted();
    ASSERT_TRUE(raw) << c.what;
    ASSERT_TRUE(raw->Send(c.bytes, Deadline())) << c.what;
    std::string body;
    EXPECT_EQ(raw->Receive(body, Deadline()), Channel::Status::Closed) << c.what;
    // The database is empty, so a seek that really ran finds nothing and reports
    // ERROR_NO_MORE_ITEMS. Had the client lost its connection, the error would be
    // ERROR_NOT_CONNECTED.
    client->CeSeekDatabase(db, CEDB_SEEK_BEGINNING, 0, nullptr);
    EXPECT_EQ(client->CeGetLastError(), ERROR_NO_MORE_ITEMS) << "the client is still served after " << c.what;
  }
  server->Stop();
  for (const auto& c : cases) EXPECT_NE(server->Log().find(c.logged), std::string::npos) << server->Log();
}

TEST_F(RapisrvTest, AClientThatLeavesMidCallLosesItsHandles) {
  auto server = StartServer();
  {
    auto raw = Greeted();
    ASSERT_TRUE(raw);
    std::string body;
    ASSERT_TRUE(raw->Send(EncodeFrame(Request{CreateDatabase{u"Talvero", 0, {{kKind, 0}}}}), Deadline()));
    ASSERT_EQ(raw->Receive(body, Deadline()), Channel::Status::Frame);
    ASSERT_TRUE(raw->Send(EncodeFrame(Request{OpenDatabase{0, u"Talvero", kKind}}), Deadline()));
    ASSERT_EQ(raw->Receive(body, Deadline()), Channel::Status::Frame);
    // Only half of this frame is sent, so the call never runs. The session is left waiting for the
    // rest when the connection goes away.
    const std::string call = EncodeFrame(Request{ReadRecord{1}});
    ASSERT_TRUE(raw->Send(call.substr(0, call.size() / 2), Deadline()));
  }  // gone, half a frame sent
  std::string error;
  // Opens the same store file beside the running server. The database cannot be deleted while the
  // server still holds a handle on it, so a delete that succeeds shows that the handle was closed.
  auto store = objstore::ObjectStore::Open(dir / "objectstore.db", error);
  ASSERT_TRUE(store) << error;
  const auto databases = store->ListDatabases();
  ASSERT_EQ(databases.size(), 1u);
  bool deleted = false;
  // 500 rounds of 10 ms give the server five seconds.
  for (int i = 0; i < 500 && !deleted; ++i) {  // the server closes the handle as it notices
    deleted = store->DeleteDatabase(databases[0].oid);
    if (!deleted) std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(deleted) << store->LastError();
  EXPECT_TRUE(Connect()) << "the server goes on";
}

TEST_F(RapisrvTest, AServerThatDiesOrHangsFailsTheCallsWithoutHanging) {
  // The second round starts on the socket file that the first round's SIGKILL left behind, so it
  // also relies on the server replacing a stale one.
  for (const bool dies : {true, false}) {
    auto server = StartServer();
    // The short call timeout is what ends the call to a paused server, so it sets how long that
    // round takes.
    auto client = Connect(2s);
    ASSERT_TRUE(client);
    const HANDLE db = CreateAndOpen(*client);
    ASSERT_NE(db, INVALID_HANDLE_VALUE);
    if (dies) {
      server->Stop(SIGKILL);
    } else {
      // A paused process keeps its socket open. The client sees no closing and can only give up by
      // its own timeout, yet must report the same error as for a dead server.
      server->Pause();
    }
    EXPECT_EQ(client->CeSeekDatabase(db, CEDB_SEEK_BEGINNING, 0, nullptr), 0u) << dies;
    EXPECT_EQ(client->CeGetLastError(), ERROR_NOT_CONNECTED) << dies;
    server->Signal(SIGCONT);
    server->Stop(SIGKILL);
  }
}

TEST_F(RapisrvTest, NobodyListeningLeavesTheEventUnsetUntilAServerAnswers) {
  RapiClient client(std::make_unique<SocketDialer>(socket));
  RAPIINIT init{sizeof(RAPIINIT), nullptr, E_FAIL};
  ASSERT_EQ(client.CeRapiInitEx(&init), S_OK);
  // Three redial intervals leave time for more than one failed dial, so the later success comes
  // from the client trying again.
  EXPECT_FALSE(init.heRapiInit->Wait(3 * RapiClient::kRedialInterval));
  auto server = StartServer();
  EXPECT_TRUE(init.heRapiInit->Wait(10s)) << "the client dials again";
}

TEST_F(RapisrvTest, ASocketNobodyAcceptsOnLeavesTheEventUnset) {
  const int listening = ListenWithoutAccepting();
  ASSERT_GE(listening, 0);
  RapiClient client(std::make_unique<SocketDialer>(socket));
  RAPIINIT init{sizeof(RAPIINIT), nullptr, E_FAIL};
  ASSERT_EQ(client.CeRapiInitEx(&init), S_OK);
  // The connect itself succeeds here, so the event must depend on the server's answer and not on
  // the connection being made.
  EXPECT_FALSE(init.heRapiInit->Wait(3 * RapiClient::kRedialInterval));
  // Uninit has to return too while the greeting is still unanswered.
  EXPECT_EQ(client.CeRapiUninit(), S_OK);
  close(listening);
}

TEST_F(RapisrvTest, ManyConnectionsAtOnceEachWithItsOwnHandles) {
  auto server = StartServer();
  auto writer = Connect();
  ASSERT_TRUE(writer);
  const HANDLE db = CreateAndOpen(*writer);
  constexpr int kRecords = 200;
  for (int i = 0; i < kRecords; ++i) {
    CEPROPVAL kind{};
    kind.propid = kKind;
    kind.val.uiVal = 10;
    ASSERT_NE(writer->CeWriteRecordProps(db, 0, 1, &kind), 0u);
  }
  constexpr int kClients = 8;
  std::atomic<int> walksComplete{0};
  std::vector<std::thread> threads;
  for (int c = 0; c < kClients; ++c) {
    // A client that fails to connect or walks short just does not raise the counter, which then
    // stays below 8. Each thread uses its own client; only the counter is shared, and it is
    // atomic.
    threads.emplace_back([&] {
      auto client = Connect();
      if (!client) return;
      CEOID oid = 0;
      const HANDLE mine = client->CeOpenDatabase(&oid, u"Talvero", kKind, 0, nullptr);
      CEPROPVAL kind{};
      kind.propid = kKind;
      kind.val.uiVal = 10;
      int seen = 0;
      // The first seek finds the first record of kind 10, each later one the next equal one, and
      // object id 0 ends the walk. All 200 records have kind 10, so a full walk counts 200.
      for (CEOID at = client->CeSeekDatabase(mine, CEDB_SEEK_VALUEFIRSTEQUAL, kind, nullptr); at;
           at = client->CeSeekDatabase(mine, CEDB_SEEK_VALUENEXTEQUAL, kind, nullptr))
        ++seen;
      if (seen == kRecords && client->CeCloseHandle(mine)) ++walksComplete;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(walksComplete, kClients);
  // Each connection closed its own handle, whatever its number: the writer's is untouched.
  CEPROPVAL kind{};
  kind.propid = kKind;
  kind.val.uiVal = 10;
  EXPECT_NE(writer->CeWriteRecordProps(db, 0, 1, &kind), 0u);
}

TEST_F(RapisrvTest, AConnectionsSocketIsClosedAsItsSessionEnds) {
  auto server = StartServer();
  std::this_thread::sleep_for(200ms);  // the listening probe's session ends
  // Taken after the pause, since a probe connection still open would raise this baseline and let a
  // leaked socket pass the check at the end.
  const int idle = OpenFiles(*server);
  {
    std::vector<std::unique_ptr<RapiClient>> clients;
    for (int i = 0; i < 4; ++i) {
      clients.push_back(Connect());
      ASSERT_TRUE(clients.back());
      ASSERT_NE(CreateAndOpen(*clients.back()), INVALID_HANDLE_VALUE);
    }
    // At least four, as each connection holds a socket and the server may open other files
    // besides.
    EXPECT_GE(OpenFiles(*server), idle + 4);
  }
  // No new connection comes: the server lets go of the sockets by itself.
  EXPECT_TRUE(OpenFilesFallTo(*server, idle)) << OpenFiles(*server) << " open, " << idle << " when idle";
}

TEST_F(RapisrvTest, AtTheOpenFileLimitTheServerWaitsQuietlyAndRecovers) {
  auto server = StartServer();
  std::this_thread::sleep_for(200ms);  // the listening probe's session ends
  const int idle = OpenFiles(*server);
  // Room for two connections and no more.
  const rlim_t limit = LimitWithRoomFor(*server, 2);
  const rlimit lowered{limit, limit};
  // Changes the limit of the running server. Descriptors already open stay valid; only new ones
  // must get a number below the limit.
  ASSERT_EQ(prlimit(server->pid(), RLIMIT_NOFILE, &lowered, nullptr), 0);

  std::vector<std::unique_ptr<RapiClient>> clients;
  for (int i = 0; i < 2; ++i) {
    clients.push_back(Connect());
    ASSERT_TRUE(clients.back());
  }
  // A third connection waits in the queue: accept fails for want of a descriptor.
  SocketChannel waiting(ConnectUnixSocket(socket));
  ASSERT_TRUE(waiting.Send(EncodeFrame(Request{Hello{}}), Deadline()));
  EXPECT_LT(CpuTimeWhileWaiting(*server), 200ms) << "the server spins on accept";

  clients.pop_back();  // a descriptor becomes free: the waiting connection is served
  std::string body;
  EXPECT_EQ(waiting.Receive(body, Deadline()), Channel::Status::Frame);

  clients.clear();  // every client gone: the server serves new ones and rests
  waiting.Shutdown();
  EXPECT_TRUE(OpenFilesFallTo(*server, idle));
  EXPECT_TRUE(Connect());
  EXPECT_LT(CpuTimeWhileWaiting(*server), 200ms);
  server->Stop();
  // Exactly one line each, although accept could not succeed for over two seconds: the server logs
  // the change of state, not each try.
  EXPECT_EQ(Occurrences(server->Log(), "cannot accept connections"), 1) << server->Log();
  EXPECT_EQ(Occurrences(server->Log(), "accepting connections again"), 1) << server->Log();
}

TEST_F(RapisrvTest, SilentClientsCostABoundedAmountAndNeverStopTheNextClient) {
  // Room for many silent connections in this process, whatever the usual limit.
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  // Raises the soft limit as far as the hard one allows, up to 4096. It is done before the server
  // starts, as a child process inherits its limits.
  files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
  // Each silent connection costs this process a descriptor too, and 200 are kept back for
  // everything else. A limit of 4096 gives 1000 connections, one of 1024 gives 824.
  const int silentCount = static_cast<int>(std::min<rlim_t>(1000, files.rlim_cur - 200));

  auto server = StartServer();
  std::this_thread::sleep_for(200ms);
  const int idle = OpenFiles(*server);
  {
    // One silent client: a greeted client is served meanwhile, and the
    // silent one is closed after the greeting time.
    SocketChannel silent(ConnectUnixSocket(socket));
    auto client = Connect();
    ASSERT_TRUE(client);
    EXPECT_NE(CreateAndOpen(*client), INVALID_HANDLE_VALUE);
    std::string body;
    EXPECT_EQ(silent.Receive(body, Deadline()), Channel::Status::Closed);
  }
  std::vector<int> silent;
  for (int i = 0; i < silentCount; ++i) {
    const int fd = ConnectUnixSocket(socket);
    if (fd >= 0) silent.push_back(fd);
  }
  EXPECT_EQ(static_cast<int>(silent.size()), silentCount);
  // 64 is the number of connections the server keeps open, as its log line below says; the 1
  // leaves room for one more on its way in or out.
  EXPECT_LE(OpenFiles(*server), idle + 64 + 1);
  EXPECT_TRUE(Connect()) << "served once the silent connections are dropped";
  // The test still holds its own ends of the silent connections here, so the server must have
  // dropped its ends by itself.
  EXPECT_TRUE(OpenFilesFallTo(*server, idle + 1));
  for (const int fd : silent) close(fd);
  server->Stop();
  const std::string log = server->Log();
  EXPECT_NE(log.find("no greeting within"), std::string::npos) << log;
  EXPECT_NE(log.find("refused a connection: 64 connections are open"), std::string::npos) << log;
}

TEST_F(RapisrvTest, TheDeviceItMakesIsPrivateAndAnOpenOneIsPointedOut) {
  const auto device = dir / "new" / "device";
  {
    // Under this mask, folders made with default modes would get 0755 and files 0644. Finding 0700
    // and 0600 shows that the server sets its modes itself.
    testing_support::ScopedUmask usual(0022);
    RapisrvProcess server(device, socket, dir / "new.log");
    ASSERT_TRUE(server.WaitUntilListening()) << server.Log();
    auto client = Connect();
    ASSERT_TRUE(client);
    ASSERT_NE(CreateAndOpen(*client), INVALID_HANDLE_VALUE);
    for (const auto& path : {dir / "new", device}) {
      EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all) << path;
    }
    // The last two are SQLite's side files, which exist while the database is in use, so they are
    // checked while server and client are still running.
    for (const char* name : {"objectstore.db", "objectstore.db-wal", "objectstore.db-shm"}) {
      EXPECT_EQ(std::filesystem::status(device / name).permissions(),
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
          << name;
    }
    EXPECT_EQ(server.Log().find("open to other users"), std::string::npos) << server.Log();
  }
  ASSERT_EQ(chmod(device.c_str(), 0755), 0);
  RapisrvProcess server(device, socket, dir / "open.log");
  ASSERT_TRUE(server.WaitUntilListening()) << server.Log();
  server.Stop();
  EXPECT_EQ(Occurrences(server.Log(), "open to other users"), 1) << server.Log();
  // Only the read bit for others is tested: the server warns about the open folder but does not
  // tighten it.
  EXPECT_EQ(std::filesystem::status(device).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::others_read)
      << "the folder's mode is left alone";
}

}  // namespace
}  // namespace rapi
