// The sample's host: an engine with the string add-on and print(), the registration that
// Tolvane wrote at build time, and the script file named on the command line, whose
// void main() it runs. Exits 1 when the script does not build or run.
#include <angelscript.h>
#include <angelscript/scriptstdstring.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#ifdef AS_USE_NAMESPACE
using namespace AngelScript;
#endif

// Written by tolvane_add_bindings into the build folder.
int RegisterBasket(asIScriptEngine *engine);

namespace {

void Print(const std::string &text) { std::cout << text << '\n'; }

void ShowMessage(const asSMessageInfo *message, void *) {
  std::cerr << message->section << " (" << message->row << ", " << message->col
            << "): " << message->message << '\n';
}

bool BuildAndRun(asIScriptEngine *engine, const std::string &name, const std::string &code) {
  asIScriptModule *module = engine->GetModule("script", asGM_ALWAYS_CREATE);
  module->AddScriptSection(name.c_str(), code.data(), code.size());
  if (module->Build() < 0) return false;
  asIScriptFunction *main = module->GetFunctionByDecl("void main()");
  if (!main) {
    std::cerr << name << ": no void main()\n";
    return false;
  }
  asIScriptContext *context = engine->CreateContext();
  context->Prepare(main);
  bool finished = context->Execute() == asEXECUTION_FINISHED;
  if (!finished) std::cerr << name << ": main() did not finish\n";
  context->Release();
  return finished;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: sample_host SCRIPT\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::stringstream code;
  code << file.rdbuf();
  if (!file) {
    std::cerr << "cannot read " << argv[1] << '\n';
    return 2;
  }
  asIScriptEngine *engine = asCreateScriptEngine();
  engine->SetMessageCallback(asFUNCTION(ShowMessage), nullptr, asCALL_CDECL);
  RegisterStdString(engine);
  engine->RegisterGlobalFunction("void print(const string &in)", asFUNCTION(Print),
                                 asCALL_CDECL);
  bool ran = RegisterBasket(engine) >= 0 && BuildAndRun(engine, argv[1], code.str());
  engine->ShutDownAndRelease();
  return ran ? 0 : 1;
}
