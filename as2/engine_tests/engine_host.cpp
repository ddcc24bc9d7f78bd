/*
 * Turns what the engine and its scripts report into lines of m_problems. The constructor gives the
 * engine two ways back into the host, OnMessage for its own messages and Check for scripts, both
 * called on this object. Build fills one named module, Run looks a function up there and executes
 * it in a context of its own, and ScriptLine supplies the position for failed checks and
 * exceptions.
 */
#include "as2/engine_tests/engine_host.h"

#include <angelscript/scriptstdstring.h>

namespace tolvane {
namespace {

const char kModule[] = "test";

// "section (row)" of the script line the active context is on.
std::string ScriptLine(asIScriptContext* context) {
  const char* section = nullptr;
  int row = context->GetLineNumber(0, nullptr, &section);
  return std::string(section ? section : "?") + " (" + std::to_string(row) + ")";
}

}  // namespace

// The message callback goes in first, so that an error from the registrations after it reaches
// m_problems.
EngineHost::EngineHost() : m_engine(asCreateScriptEngine()) {
  m_engine->SetMessageCallback(asMETHOD(EngineHost, OnMessage), this, asCALL_THISCALL);
  RegisterStdString(m_engine);
  m_engine->RegisterGlobalFunction("void check(bool, const string &in)",
                                   asMETHOD(EngineHost, Check), asCALL_THISCALL_ASGLOBAL, this);
}

// Members outlive this body, so m_problems can still take messages the engine sends while shutting
// down.
EngineHost::~EngineHost() { m_engine->ShutDownAndRelease(); }

bool EngineHost::Build(const std::string& code) {
  asIScriptModule* module = m_engine->GetModule(kModule, asGM_ALWAYS_CREATE);
  module->AddScriptSection(kModule, code.data(), code.size());
  return module->Build() >= 0;
}

bool EngineHost::Run(const std::string& declaration) {
  // Null before the first Build, which then counts as a missing function.
  asIScriptModule* module = m_engine->GetModule(kModule, asGM_ONLY_IF_EXISTS);
  asIScriptFunction* function = module ? module->GetFunctionByDecl(declaration.c_str()) : nullptr;
  if (!function) {
    m_problems.push_back("no function " + declaration + " in the module");
    return false;
  }
  asIScriptContext* context = m_engine->CreateContext();
  context->Prepare(function);
  int result = context->Execute();
  if (result == asEXECUTION_EXCEPTION) {
    // The line and the exception text are read from the context, so this has to come before
    // Release.
    m_problems.push_back(ScriptLine(context) + ": exception in " + declaration + ": " +
                         context->GetExceptionString());
  } else if (result != asEXECUTION_FINISHED) {
    m_problems.push_back(declaration + " ended with status " + std::to_string(result));
  }
  context->Release();
  return result == asEXECUTION_FINISHED;
}

void EngineHost::OnMessage(const asSMessageInfo* message) {
  if (message->type != asMSGTYPE_ERROR) return;
  // Messages about registrations come with no section and no position.
  std::string where;
  if (message->section[0]) {
    where = std::string(message->section) + " (" + std::to_string(message->row) + ", " +
            std::to_string(message->col) + "): ";
  }
  m_problems.push_back(where + message->message);
}

void EngineHost::Check(bool condition, const std::string& what) {
  if (!condition)
    m_problems.push_back(ScriptLine(asGetActiveContext()) + ": check failed: " + what);
}

}  // namespace tolvane
