// Stands in for Universal Ctags where it cannot run (the Windows tests): given the
// arguments the AngelScript 2 target passes, it writes what the real program wrote for
// the same header, recorded beside it as "<header>.uctags" by
// scripts/record-uctags.sh. It never reads the header itself.
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("recorded_uctags: no header named\n", stderr);
    return 2;
  }
#ifdef _WIN32
  // The recording's bytes go out as they are.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::string recording = std::string(argv[argc - 1]) + ".uctags";
  std::FILE* file = std::fopen(recording.c_str(), "rb");
  if (!file) {
    std::fprintf(stderr, "recorded_uctags: no recording '%s'\n", recording.c_str());
    return 1;
  }
  char buffer[65536];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, file)) std::fwrite(buffer, 1, n, stdout);
  std::fclose(file);
  return 0;
}
