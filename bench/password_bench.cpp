// The password prompt's check (reading "PasswordValue" from the profile store
// and comparing the typed password with the stored verifier) against one
// PKCS5_PBKDF2_HMAC call with the same iteration count: the check should cost
// the key derivation and nothing more. The time itself (about 0.1-0.5 s by
// design) is printed too.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "bench/ratio_reporter.h"
#include "device/shell/password_profile.h"
#include "device/shell/password_verifier.h"

namespace {

constexpr char16_t kPassword[] = u"Clé du coffre 2024";

std::filesystem::path BenchDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "talvero-bench-XXXXXX").string();
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  return dir;
}

sys::ProfileStore& Profile() {
  static sys::ProfileStore profile = [] {
    sys::ProfileStore store(BenchDir() / "registry.ini");
    store.SetRegistryKey(u"Quorvix\\Talvero");
    store.SetApplicationName(u"Talvero");
    shell::StorePassword(store, shell::MakePasswordVerifier(kPassword));
    return store;
  }();
  return profile;
}

void PromptCheck(benchmark::State& state) {
  sys::ProfileStore& profile = Profile();
  for (auto _ : state) {
    const bool match = shell::PasswordMatches(shell::StoredPassword(profile), kPassword);
    if (!match) state.SkipWithError("the stored password did not match");
    benchmark::DoNotOptimize(match);
  }
  state.SetItemsProcessed(state.iterations());
}

void Pbkdf2Alone(benchmark::State& state) {
  std::array<unsigned char, 16> salt{};
  std::array<unsigned char, 32> digest{};
  const std::u16string password = kPassword;
  const auto* bytes = reinterpret_cast<const char*>(password.data());
  for (auto _ : state) {
    PKCS5_PBKDF2_HMAC(bytes, static_cast<int>(2 * password.size()), salt.data(),
                      static_cast<int>(salt.size()), shell::kPasswordIterations, EVP_sha256(),
                      static_cast<int>(digest.size()), digest.data());
    benchmark::DoNotOptimize(digest);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

// Processor time: the work is all computation, and the machine may be shared.
BENCHMARK(PromptCheck)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(Pbkdf2Alone)->Iterations(8)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Pair>{
      {"PromptCheck/iterations:8", "Pbkdf2Alone/iterations:8"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  std::error_code ec;
  std::filesystem::remove_all(BenchDir(), ec);
  return 0;
}
