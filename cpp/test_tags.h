#ifndef TOLVANE_CPP_TEST_TAGS_H_
#define TOLVANE_CPP_TEST_TAGS_H_

#include <string>

namespace tolvane {

// One line of Universal Ctags output as UniversalCtagsArguments makes it write: the
// name, the file, the line-number address and then |fields| as written ("kind:class\t
// namespace:geo"). Tests of the AngelScript 2 stages build headers from these lines.
inline std::string Tag(const std::string& name, const std::string& fields) {
  return name + "\tt.h\t1;\"\t" + fields + "\n";
}

// The tag of a public member function of |cls|, |more| fields after its signature.
inline std::string Method(const std::string& cls, const std::string& name,
                          const std::string& signature, const std::string& more = "") {
  return Tag(name,
             "kind:prototype\tclass:" + cls + "\taccess:public\tsignature:" + signature + more);
}

}  // namespace tolvane

#endif  // TOLVANE_CPP_TEST_TAGS_H_
