#include "bench/synthetic_header.h"

#include "bench/header_writer.h"

namespace tolvane {

namespace {

void WriteNestedClass(HeaderWriter& out, const std::string& n) {
  out.Class("  class Part" + n + " {");
  out.Line("   public:");
  out.Property("    double m_weight" + n + ";");
  out.Method("    double Weight() const { return m_weight" + n + "; }");
  out.Line("   private:");
  out.Other("    int m_hidden" + n + ";");
  out.Line("  };");
}

void WriteClass(HeaderWriter& out, int index) {
  const std::string n = std::to_string(index);
  const std::string name = "Widget" + n;
  out.Class("class " + name + " {");
  out.Line(" public:");
  out.Property("  int m_count" + n + ";");
  out.Property("  float m_scale" + n + ";");
  out.Property("  std::string m_name" + n + ";  // shown with an escaped comment");
  out.Method("  " + name + "() : m_count" + n + "(0), m_scale" + n + "(1.0f) {}");
  out.Method("  " + name + "(int count, float scale = 1.0f) : m_count" + n + "(count), m_scale" +
             n + "(scale) {}");
  out.Method("  ~" + name + "() {}");
  out.Method("  int Count() const { return m_count" + n + "; }");
  out.Method("  void Set(int value) { m_count" + n + " = value; }");
  out.Method("  void Set(int value, int extra) { m_count" + n + " = value + extra; }");
  out.Method("  void Set(const std::string &text, bool notify = true) { m_name" + n + " = text; }");
  out.Method(
      "  const char *Label(char separator = ',', const char *fallback = \"a,b\") const "
      "{ return fallback; }");
  out.Method("  void Visit(int (*fn)(int, int), unsigned int depth = 0) { m_count" + n +
             " = fn(depth, 1); }");
  out.Method("  bool operator==(const " + name + " &other) const { return m_count" + n +
             " == other.m_count" + n + "; }");
  out.Method("  static int Instances() { return 1; }");
  if (index % 4 == 2) WriteNestedClass(out, n);
  out.Line(" private:");
  out.Other("  int m_secret" + n + ";");
  out.Other("  " + name + " *m_next" + n + ";");
  out.Other("  void Touch() {}");
  out.Other("  int Peek(int at) const { return at + m_count" + n + "; }");
  out.Line("};");
  if (index % 5 == 4) {
    out.Other("struct Plain" + n + " {");
    out.Other("  int m_plain" + n + ";");
    out.Other("  int Get() const { return m_plain" + n + "; }");
    out.Line("};");
  }
}

}  // namespace

SyntheticHeader MakeSyntheticHeader(int classCount) {
  SyntheticHeader header;
  HeaderWriter out(header);
  out.Line("// Generated for the benchmarks.");
  out.Line("#include <string>");
  for (int index = 0; index < classCount; ++index) {
    bool inNamespace = index % 3 == 1;
    if (inNamespace) out.Line("namespace space" + std::to_string(index) + " {");
    WriteClass(out, index);
    if (inNamespace) out.Line("}  // namespace space" + std::to_string(index));
  }
  return header;
}

}  // namespace tolvane
