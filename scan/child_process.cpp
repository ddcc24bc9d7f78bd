#include "scan/child_process.h"

namespace tolvane {

// What both platforms share; starting, reading and ending the child are theirs.

CChildProcess::~CChildProcess() { Close(true); }

bool CChildProcess::Run(const std::string& program, const std::vector<std::string>& arguments,
                        std::string* output) {
  output->clear();
  m_overflowed = false;
  if (!Start(program, arguments)) return false;
  while (ReadPiece(output)) {
    if (output->size() > m_maxOutput) {
      m_overflowed = true;
      EndChild();
      break;
    }
  }
  return true;
}

}  // namespace tolvane
