#ifndef TOLVANE_AS2_ENGINE_TESTS_ENGINE_HOST_H_
#define TOLVANE_AS2_ENGINE_TESTS_ENGINE_HOST_H_

#include <angelscript.h>

#include <string>
#include <vector>

// Debian builds the engine and its add-ons inside namespace AngelScript, and their users
// compile with AS_USE_NAMESPACE; upstream builds, the Windows one among them, have no
// namespace. Registration code under test names the API unqualified, as it would in a
// user's program, so the names are brought in here.
#ifdef AS_USE_NAMESPACE
using namespace AngelScript;
#endif

namespace tolvane {

// A script engine for tests of code that registers C++ with AngelScript. Scripts get the
// std::string add-on and
//   void check(bool condition, const string &in what)
// Everything that goes wrong is kept as one line of problems(), in order: an error the
// engine reports through its message callback (a registration it refuses, a script that
// does not build), a failed check, a script exception, a function Run cannot find. So a
// test states that all went well with one assertion on problems().
class EngineHost {
 public:
  EngineHost();
  ~EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  // The engine, for the registration code under test; it stays the host's.
  asIScriptEngine* engine() const { return m_engine; }

  // Builds |code| as the only section, named "test", of the module "test" (replacing the
  // module built before). False when it does not build.
  bool Build(const std::string& code);

  // Runs the function |declaration| (e.g. "void main()", no parameters) of the module
  // built last. False when there is no such function or it ends otherwise than by
  // returning; a failed check does not end it.
  bool Run(const std::string& declaration);

  const std::vector<std::string>& problems() const { return m_problems; }

 private:
  void OnMessage(const asSMessageInfo* message);
  void Check(bool condition, const std::string& what);

  asIScriptEngine* m_engine;
  std::vector<std::string> m_problems;
};

}  // namespace tolvane

#endif  // TOLVANE_AS2_ENGINE_TESTS_ENGINE_HOST_H_
