// What both platforms share: the reading loop and the Windows command line. Starting,
// reading and ending the child are each platform's own.
#include "process/child_process.h"

#include <algorithm>
#include <cstring>

#include "process/large_pages.h"

namespace tolvane {

namespace {

bool NeedsQuotes(const std::string& argument) {
  if (argument.empty()) return true;
  for (unsigned char c : argument) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 std::strchr("_+=-.,:/", c) != nullptr;
    if (!plain) return true;
  }
  return false;
}

// Quotes by the rules the C run time parses a command line with: backslashes are
// literal unless they come before a double quote, so a run of them before a quote, or
// before the closing quote, is doubled.
void AppendQuoted(const std::string& argument, std::string* line) {
  line->push_back('"');
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = backslashes * 2 + 1;
    line->append(backslashes, '\\');
    backslashes = 0;
    line->push_back(c);
  }
  line->append(backslashes * 2, '\\');
  line->push_back('"');
}

// The most one read asks for: as much as a pipe holds at once.
constexpr size_t kReadPiece = size_t{64} << 10;

// The first room an output gets: more than the largest header's tag lines measured. It is
// address space, which costs nothing until written, so the text does not move while it
// grows, and every page is written once rather than again at each move.
constexpr size_t kFirstRoom = size_t{64} << 20;

// Makes room for |most| more bytes at the end of |output| (its size grows by that much)
// and returns where they go, within |limit| bytes in all. A text that must grow moves to
// one twice as large, whose memory takes large pages where it can: a large header's
// output runs to tens of megabytes.
char* ReadRoom(std::string* output, size_t most, size_t limit) {
  size_t size = output->size();
  if (output->capacity() < size + most) {
    std::string grown;
    grown.reserve(std::max({2 * output->capacity(), size + most, std::min(kFirstRoom, limit)}));
    PreferLargePages(grown.data(), grown.capacity());
    grown.append(*output);
    output->swap(grown);
  }
  output->resize(size + most);
  return &(*output)[size];
}

}  // namespace

ChildProcess::~ChildProcess() { Close(true); }

bool ChildProcess::Run(const std::string& program, const std::vector<std::string>& arguments,
                       std::string* output) {
  output->clear();
  m_overflowed = false;
  if (!Start(program, arguments)) return false;
  for (;;) {
    // One byte past the most kept tells that there is more.
    size_t most = std::min(kReadPiece, m_maxOutput + 1 - output->size());
    size_t size = output->size();
    size_t read = ReadPiece(ReadRoom(output, most, m_maxOutput + 1), most);
    output->resize(size + read);
    if (read == 0) break;
    if (output->size() > m_maxOutput) {
      m_overflowed = true;
      EndChild();
      break;
    }
  }
  return true;
}

std::string WindowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments) {
  std::string line = "\"" + program + "\"";
  for (const std::string& argument : arguments) {
    line.push_back(' ');
    if (NeedsQuotes(argument))
      AppendQuoted(argument, &line);
    else
      line += argument;
  }
  return line;
}

}  // namespace tolvane
