/*
 * Carries a script from text to exit code. RunScriptFile loads the file, builds the Automation and
 * passes both to RunScript, which parses, starts the program, runs the steps and shuts down,
 * reporting the first failure as one line on err.
 */
#include "platform/ui/automation/script_runner.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ui/automation/script_parser.h"

namespace ui {
namespace {

int Fail(std::ostream& err, std::string_view name, int line, std::string_view source,
         const Status& status) {
  err << name << ":" << line << ": " << source << ": " << status.message() << "\n";
  return kScriptFailed;
}

}  // namespace

int RunScript(Automation& run, const Automation::Program& program, std::string_view script,
              std::string_view name, std::ostream& out, std::ostream& err) {
  auto parsed = ParseScript(script);
  if (const auto* error = std::get_if<ScriptError>(&parsed)) {
    return Fail(err, name, error->line, error->source, error->status);
  }
  const auto& steps = std::get<std::vector<ScriptStep>>(parsed);
  const Status started = run.Start(program);
  if (!started.ok()) return Fail(err, name, 0, "(start)", started);
  for (const ScriptStep& step : steps) {
    const Status status = step.run(run, out);
    if (!status.ok()) {
      Fail(err, name, step.line, step.source, status);
      // The result of this shutdown is dropped, so the failed step stays the one failure reported.
      run.Shutdown();
      return kScriptFailed;
    }
  }
  const Status closed = run.Shutdown();
  if (!closed.ok()) {
    // A failed shutdown belongs to no step, so it is reported at the last step's line, or 0 for a
    // script without steps.
    const int last = steps.empty() ? 0 : steps.back().line;
    return Fail(err, name, last, "(end of script)", closed);
  }
  return 0;
}

int RunScriptFile(const std::filesystem::path& file, const ResourceChain& resources,
                  const Automation::Program& program, std::ostream& out, std::ostream& err,
                  ScriptSetup setup) {
  std::ifstream input(file, std::ios::binary);
  const std::string script{std::istreambuf_iterator<char>(input), {}};
  // A file that cannot be opened sets the fail state without end-of-file and is caught here; an
  // empty file passes as a script without steps.
  if (!input.good() && !input.eof()) {
    err << file.string() << ":0: (read): expected a readable script, found none\n";
    return kScriptFailed;
  }
  Automation run(resources, setup.limit, std::move(setup.backend));
  run.SetFileRoot(std::move(setup.file_root));
  const int result = RunScript(run, program, script, file.string(), out, err);
  if (run.stuck()) {
    // std::_Exit runs no destructors and need not flush streams, so without these two calls the
    // failure line could be lost.
    out.flush();
    err.flush();
    std::_Exit(kScriptFailed);
  }
  return result;
}

}  // namespace ui
