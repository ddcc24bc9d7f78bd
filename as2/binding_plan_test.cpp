#include "as2/binding_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cpp/test_tags.h"

namespace tolvane {
namespace {

// ctags-universal 5.9 with UniversalCtagsArguments on this header:
//   namespace geo {
//   enum class Mode { kFast, kSlow };
//   struct Vec {
//     float x;
//     float y;
//     Vec(float x, float y = 2.0f);
//     void Set(int a = 1, int b = 2, float c = sin(1));
//     void Move(float dx, float dy = 0.5f, Mode mode = Mode::kFast);
//     Vec operator-() const;
//     Vec& operator+=(const Vec& other);
//     Vec operator++(int);
//     Vec& operator++();
//     bool operator<(const Vec& other) const;
//     explicit operator bool() const;
//     operator double() const;
//     float cast() const;
//     int is;
//     unsigned flags : 3;
//     static Vec Zero();
//     static int count;
//     void Print(const char* format, ...) const;
//     template <typename T> void Each(T t);
//     void Gone() = delete;
//   };
//   Vec operator*(float s, const Vec& v);
//   bool operator==(const Vec& a, const Vec& b);
//   bool operator!=(const Vec& a, const Vec& b);
//   std::ostream& operator<<(std::ostream& out, const Vec& v);
//   class Shed {
//    public:
//     Shed();
//     explicit Shed(int tools);
//     void AddRef();
//     int Release() const;
//     int Tools() const;
//   };
//   class Window {
//    public:
//     Window(int w);
//     virtual ~Window();
//     virtual void Draw() = 0;
//     enum Style { kPlain };
//   };
//   struct Base { void Run(int n); void Stop(); int level; Base& operator=(const Base& o); };
//   struct Middle : Base { void Run(double d); };
//   struct Leaf : Middle { void Stop(int how); };
//   int null();
//   void Log(const std::string& text = "hi");
//   }
const char kHeader[] =
    "geo\tplan.h\t3;\"\tkind:namespace\n"
    "Mode\tplan.h\t4;\"\tkind:enum\tnamespace:geo\tproperties:scopedenum\n"
    "kFast\tplan.h\t4;\"\tkind:enumerator\tenum:geo::Mode\taccess:public\n"
    "kSlow\tplan.h\t4;\"\tkind:enumerator\tenum:geo::Mode\taccess:public\n"
    "Vec\tplan.h\t5;\"\tkind:struct\tnamespace:geo\n"
    "x\tplan.h\t6;\"\tkind:member\tstruct:geo::Vec\ttyperef:typename:float\taccess:public\n"
    "y\tplan.h\t7;\"\tkind:member\tstruct:geo::Vec\ttyperef:typename:float\taccess:public\n"
    "Vec\tplan.h\t8;\"\tkind:prototype\tstruct:geo::Vec\taccess:public\tsignature:(float x,float "
    "y=2.0f)\n"
    "Set\tplan.h\t9;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:void\taccess:"
    "public\tsignature:(int a=1,int b=2,float c=sin (1))\n"
    "Move\tplan.h\t10;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:void\taccess:"
    "public\tsignature:(float dx,float dy=0.5f,Mode mode=Mode::kFast)\n"
    "operator "
    "-\tplan.h\t11;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:Vec\taccess:"
    "public\tsignature:() const\tproperties:const\n"
    "operator +=\tplan.h\t12;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:Vec "
    "&\taccess:public\tsignature:(const Vec & other)\n"
    "operator "
    "++\tplan.h\t13;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:Vec\taccess:"
    "public\tsignature:(int)\n"
    "operator ++\tplan.h\t14;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:Vec "
    "&\taccess:public\tsignature:()\n"
    "operator "
    "<\tplan.h\t15;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:bool\taccess:"
    "public\tsignature:(const Vec & other) const\tproperties:const\n"
    "operator bool\tplan.h\t16;\"\tkind:prototype\tstruct:geo::Vec\taccess:public\tsignature:() "
    "const\tproperties:const,explicit\n"
    "operator double\tplan.h\t17;\"\tkind:prototype\tstruct:geo::Vec\taccess:public\tsignature:() "
    "const\tproperties:const\n"
    "cast\tplan.h\t18;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:float\taccess:"
    "public\tsignature:() const\tproperties:const\n"
    "is\tplan.h\t19;\"\tkind:member\tstruct:geo::Vec\ttyperef:typename:int\taccess:public\n"
    "flags\tplan.h\t20;\"\tkind:member\tstruct:geo::Vec\ttyperef:typename:unsigned:3\taccess:"
    "public\n"
    "Zero\tplan.h\t21;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:Vec\taccess:"
    "public\tsignature:()\tproperties:static\n"
    "count\tplan.h\t22;\"\tkind:member\tstruct:geo::Vec\ttyperef:typename:int\taccess:"
    "public\tproperties:static\n"
    "Print\tplan.h\t23;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:void\taccess:"
    "public\tsignature:(const char * format,...) const\tproperties:const\n"
    "Each\tplan.h\t24;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:void\taccess:"
    "public\tsignature:(T t)\ttemplate:<typename T>\n"
    "Gone\tplan.h\t25;\"\tkind:prototype\tstruct:geo::Vec\ttyperef:typename:void\taccess:"
    "public\tsignature:()\tproperties:delete\n"
    "operator "
    "*\tplan.h\t27;\"\tkind:prototype\tnamespace:geo\ttyperef:typename:Vec\tsignature:(float "
    "s,const Vec & v)\n"
    "operator "
    "==\tplan.h\t28;\"\tkind:prototype\tnamespace:geo\ttyperef:typename:bool\tsignature:(const Vec "
    "& a,const Vec & b)\n"
    "operator "
    "!=\tplan.h\t29;\"\tkind:prototype\tnamespace:geo\ttyperef:typename:bool\tsignature:(const Vec "
    "& a,const Vec & b)\n"
    "operator <<\tplan.h\t30;\"\tkind:prototype\tnamespace:geo\ttyperef:typename:std::ostream "
    "&\tsignature:(std::ostream & out,const Vec & v)\n"
    "Shed\tplan.h\t31;\"\tkind:class\tnamespace:geo\n"
    "Shed\tplan.h\t33;\"\tkind:prototype\tclass:geo::Shed\taccess:public\tsignature:()\n"
    "Shed\tplan.h\t34;\"\tkind:prototype\tclass:geo::Shed\taccess:public\tsignature:(int "
    "tools)\tproperties:explicit\n"
    "AddRef\tplan.h\t35;\"\tkind:prototype\tclass:geo::Shed\ttyperef:typename:void\taccess:"
    "public\tsignature:()\n"
    "Release\tplan.h\t36;\"\tkind:prototype\tclass:geo::Shed\ttyperef:typename:int\taccess:"
    "public\tsignature:() const\tproperties:const\n"
    "Tools\tplan.h\t37;\"\tkind:prototype\tclass:geo::Shed\ttyperef:typename:int\taccess:"
    "public\tsignature:() const\tproperties:const\n"
    "Window\tplan.h\t39;\"\tkind:class\tnamespace:geo\n"
    "Window\tplan.h\t41;\"\tkind:prototype\tclass:geo::Window\taccess:public\tsignature:(int w)\n"
    "~Window\tplan.h\t42;\"\tkind:prototype\tclass:geo::Window\taccess:public\tsignature:()"
    "\tproperties:virtual\n"
    "Draw\tplan.h\t43;\"\tkind:prototype\tclass:geo::Window\ttyperef:typename:void\taccess:"
    "public\tsignature:()\tproperties:pure,virtual\n"
    "Style\tplan.h\t44;\"\tkind:enum\tclass:geo::Window\taccess:public\n"
    "kPlain\tplan.h\t44;\"\tkind:enumerator\tenum:geo::Window::Style\taccess:public\n"
    "Base\tplan.h\t46;\"\tkind:struct\tnamespace:geo\n"
    "Run\tplan.h\t46;\"\tkind:prototype\tstruct:geo::Base\ttyperef:typename:void\taccess:"
    "public\tsignature:(int n)\n"
    "Stop\tplan.h\t46;\"\tkind:prototype\tstruct:geo::Base\ttyperef:typename:void\taccess:"
    "public\tsignature:()\n"
    "level\tplan.h\t46;\"\tkind:member\tstruct:geo::Base\ttyperef:typename:int\taccess:public\n"
    "operator =\tplan.h\t46;\"\tkind:prototype\tstruct:geo::Base\ttyperef:typename:Base "
    "&\taccess:public\tsignature:(const Base & o)\n"
    "Middle\tplan.h\t47;\"\tkind:struct\tnamespace:geo\tinherits:Base\n"
    "Run\tplan.h\t47;\"\tkind:prototype\tstruct:geo::Middle\ttyperef:typename:void\taccess:"
    "public\tsignature:(double d)\n"
    "Leaf\tplan.h\t48;\"\tkind:struct\tnamespace:geo\tinherits:Middle\n"
    "Stop\tplan.h\t48;\"\tkind:prototype\tstruct:geo::Leaf\ttyperef:typename:void\taccess:"
    "public\tsignature:(int how)\n"
    "null\tplan.h\t49;\"\tkind:prototype\tnamespace:geo\ttyperef:typename:int\tsignature:()\n"
    "Log\tplan.h\t50;\"\tkind:prototype\tnamespace:geo\ttyperef:typename:void\tsignature:(const "
    "std::string & text=\"hi\")\n";

class Planned {
 public:
  explicit Planned(const std::string& output = kHeader) : Planned(ReadHeaderModel(output)) {}
  // A model that a test gave what only the compiler tells.
  explicit Planned(HeaderModel model)
      : m_model(std::move(model)), m_plan(PlanBindings(m_model, "plan.h")) {}

  const BindingPlan& plan() const { return m_plan; }

  ClassId FindClass(const std::string& cppName) const {
    for (size_t i = 0; i < m_plan.m_classes.size(); ++i)
      if (m_plan.m_classes[i].m_cppName == cppName) return ClassId{static_cast<int>(i)};
    ADD_FAILURE() << cppName << " is not registered";
    return ClassId();
  }
  const ClassPlan& Class(const std::string& cppName) const {
    return m_plan.m_classes.at(FindClass(cppName).Index());
  }

  // The labels of the members of class |cppName|, in tree order.
  std::vector<std::string> Members(const std::string& cppName) const {
    ClassId id = FindClass(cppName);
    std::vector<std::string> labels;
    for (const PlanEntry& entry : m_plan.m_entries)
      if (entry.m_class == id && entry.m_kind != PlanEntry::kClass) labels.push_back(entry.m_label);
    return labels;
  }

  const PlanEntry& Entry(const std::string& label) const {
    for (const PlanEntry& entry : m_plan.m_entries)
      if (entry.m_label == label) return entry;
    ADD_FAILURE() << "no entry " << label;
    return m_plan.m_entries.front();
  }

  bool Has(const std::string& label) const {
    for (const PlanEntry& entry : m_plan.m_entries)
      if (entry.m_label == label) return true;
    return false;
  }

  // "what: reason" of each left-out entry whose what starts with |prefix|.
  std::vector<std::string> LeftOut(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const LeftOutEntry& entry : m_plan.m_leftOut)
      if (entry.m_what.compare(0, prefix.size(), prefix) == 0)
        lines.push_back(entry.m_what + ": " + entry.m_reason);
    return lines;
  }

 private:
  HeaderModel m_model;
  BindingPlan m_plan;
};

using Labels = std::vector<std::string>;

TEST(PlanBindings, GivesValueTypesTheirConstructorsCopyAndAssignment) {
  Planned p;
  EXPECT_EQ(p.Class("geo::Vec").m_kind, ObjectKind::kValue);
  EXPECT_EQ(p.Class("geo::Vec").m_scriptName, "Vec");
  EXPECT_EQ(p.Class("geo::Vec").m_namespace, "geo");
  EXPECT_FALSE(p.Class("geo::Vec").m_implicitDefaultConstructor);
  // A bit-field among its members keeps its registers unknown.
  EXPECT_EQ(p.Class("geo::Vec").m_layout.m_hint, RegisterHint::kUnknown);
  Labels members = p.Members("geo::Vec");
  ASSERT_GE(members.size(), 3u);
  EXPECT_EQ(
      Labels(members.begin(), members.begin() + 3),
      (Labels{"Vec(float, float = 2.0f)", "Vec(const Vec &in)", "Vec &opAssign(const Vec &in)"}));
  // A class that declares no constructor has the compiler's default one.
  EXPECT_TRUE(p.Class("geo::Base").m_implicitDefaultConstructor);
  EXPECT_EQ(p.Members("geo::Base").front(), "Base()");
}

TEST(PlanBindings, DropsADefaultScriptsCannotParseAndEveryDefaultBeforeIt) {
  Planned p;
  EXPECT_TRUE(p.Has("void Set(int, int, float)"));
  EXPECT_EQ(p.LeftOut("geo::Vec::Set"),
            (Labels{"geo::Vec::Set(int a=1,int b=2,float c=sin (1)): default sin (1) of "
                    "parameter 3: scripts cannot parse it",
                    "geo::Vec::Set(int a=1,int b=2,float c=sin (1)): default 2 of parameter 2: a "
                    "later parameter lost its default",
                    "geo::Vec::Set(int a=1,int b=2,float c=sin (1)): default 1 of parameter 1: a "
                    "later parameter lost its default"}));
}

TEST(PlanBindings, KeepsTheDefaultsScriptsParse) {
  Planned p;
  EXPECT_TRUE(p.Has("void Move(float, float = 0.5f, Mode = Mode::kFast)"));
  EXPECT_TRUE(p.Has("void Log(const string &in = \"hi\")"));
  EXPECT_TRUE(p.LeftOut("geo::Vec::Move").empty());
}

TEST(PlanBindings, LeavesOutNamesThatScriptsReserve) {
  Planned p;
  EXPECT_EQ(p.LeftOut("geo::Vec::is"), Labels{"geo::Vec::is: 'is' is a reserved word in scripts"});
  EXPECT_EQ(p.LeftOut("geo::Vec::cast"),
            Labels{"geo::Vec::cast() const: 'cast' is a reserved word in scripts"});
  EXPECT_EQ(p.LeftOut("geo::null"), Labels{"geo::null(): 'null' is a reserved word in scripts"});
}

// enum Dir { in, out, kStay }; class mixin {}; class function {};
// enum class interface { kA };
TEST(PlanBindings, LeavesOutTypesAndEnumeratorsThatScriptsReserveTheNamesOf) {
  Planned p(Tag("Dir", "kind:enum") + Tag("in", "kind:enumerator\tenum:Dir\taccess:public") +
            Tag("out", "kind:enumerator\tenum:Dir\taccess:public") +
            Tag("kStay", "kind:enumerator\tenum:Dir\taccess:public") + Tag("mixin", "kind:class") +
            Tag("function", "kind:class") + Tag("interface", "kind:enum\tproperties:scopedenum") +
            Tag("kA", "kind:enumerator\tenum:interface\taccess:public"));
  EXPECT_TRUE(p.Has("Dir"));
  EXPECT_TRUE(p.Has("kStay"));
  EXPECT_FALSE(p.Has("in"));
  EXPECT_EQ(p.LeftOut("Dir::"), (Labels{"Dir::in: 'in' is a reserved word in scripts",
                                        "Dir::out: 'out' is a reserved word in scripts"}));
  EXPECT_EQ(p.LeftOut("mixin"), Labels{"mixin: 'mixin' is a reserved word in scripts"});
  // Scripts read "function" as a name where a name fits.
  EXPECT_TRUE(p.Has("function"));
  EXPECT_FALSE(p.Has("interface"));
  EXPECT_EQ(p.LeftOut("interface"), Labels{"interface: 'interface' is a reserved word in scripts"});
}

// "Vec &operator=(const Vec &) &" only lvalues may call, and Universal Ctags reports it
// without its "&": a declared copy assignment is called through a wrapper, which assigns
// to an lvalue as any C++ code does. The implicit one has no qualifier to miss.
TEST(PlanBindings, AssignsThroughAWrapperWithTheCopyAssignmentTheClassDeclares) {
  for (const char* signature : {"(const Vec & other)", "(const Vec & other) &"}) {
    Planned p(Tag("Vec", "kind:struct") +
              Method("Vec", "operator =", signature, "\ttyperef:typename:Vec &"));
    const PlanEntry& assign = p.Entry("Vec &opAssign(const Vec &in)");
    EXPECT_EQ(assign.m_kind, PlanEntry::kObjectFunction) << signature;
    EXPECT_EQ(assign.m_object.m_wrapper, PlanObjectFunction::kAssign) << signature;
    EXPECT_EQ(assign.m_call.m_cppParameters, "(Vec &, const Vec &)") << signature;
    EXPECT_EQ(assign.m_call.m_cppReturn, "Vec &") << signature;
  }
  EXPECT_EQ(Planned().Entry("Vec &opAssign(const Vec &in)").m_kind, PlanEntry::kMethod);
}

// The wrappers of the file must not take them; member names stay in their classes.
TEST(PlanBindings, KnowsTheNamesOfTheHeadersTypesNamespacesAndFreeDeclarations) {
  Planned p;
  for (const char* name : {"geo", "Vec", "Mode", "kFast", "Style", "kPlain", "null", "Log"})
    EXPECT_EQ(p.plan().m_declaredNames.count(name), 1u) << name;
  for (const char* name : {"Set", "x", "count"})
    EXPECT_EQ(p.plan().m_declaredNames.count(name), 0u) << name;
}

TEST(PlanBindings, LeavesOutWhatTheEngineCannotCall) {
  Planned p;
  EXPECT_EQ(p.LeftOut("geo::Vec::flags"), Labels{"geo::Vec::flags: a bit-field has no address"});
  EXPECT_EQ(p.LeftOut("geo::Vec::Print"),
            Labels{"geo::Vec::Print(const char * format,...) const: variadic"});
  EXPECT_EQ(p.LeftOut("geo::Vec::Each"), Labels{"geo::Vec::Each(T t): a member function template"});
  EXPECT_EQ(p.LeftOut("geo::Vec::Gone"), Labels{"geo::Vec::Gone(): deleted"});
}

TEST(PlanBindings, RegistersInheritedMembersOnTheDerivedClassButNotHiddenOnes) {
  Planned p;
  EXPECT_EQ(p.Members("geo::Middle"),
            (Labels{"Middle()", "Middle(const Middle &in)", "Middle &opAssign(const Middle &in)",
                    "int level", "void Run(double)", "void Stop()"}));
  // Middle's Run hides Base's, and Leaf's Stop hides Base's; every class's own
  // assignment hides its base's.
  EXPECT_EQ(p.Members("geo::Leaf"),
            (Labels{"Leaf()", "Leaf(const Leaf &in)", "Leaf &opAssign(const Leaf &in)", "int level",
                    "void Stop(int)", "void Run(double)"}));
  const PlanEntry& level = p.Entry("int level");
  EXPECT_EQ(level.m_cppName, "level");
}

TEST(PlanBindings, LeavesOutInheritedNamesADerivedClassDeclaresWhateverTheAccess) {
  Planned p(Tag("Base", "kind:struct") +
            Tag("f",
                "kind:prototype\tstruct:Base\ttyperef:typename:void\taccess:public\t"
                "signature:()") +
            Tag("size", "kind:member\tstruct:Base\ttyperef:typename:int\taccess:public") +
            Tag("T", "kind:class\tinherits:Base") +
            Tag("f",
                "kind:prototype\tclass:T\ttyperef:typename:void\taccess:private\t"
                "signature:(int n)") +
            Tag("size", "kind:member\tclass:T\ttyperef:typename:float\taccess:public"));
  EXPECT_EQ(p.Members("T"),
            (Labels{"T()", "T(const T &in)", "T &opAssign(const T &in)", "float size"}));
}

TEST(PlanBindings, TurnsFreeOperatorsIntoOperatorMethodsOfTheirClass) {
  Planned p;
  const PlanEntry& mul = p.Entry("Vec opMul_r(float) const");
  EXPECT_EQ(mul.m_kind, PlanEntry::kObjectFunction);
  EXPECT_EQ(mul.m_class, p.FindClass("geo::Vec"));
  EXPECT_FALSE(mul.m_object.m_objectFirst);
  EXPECT_EQ(mul.m_cppName, "geo::operator*");
  EXPECT_EQ(mul.m_call.m_cppParameters, "(float, const geo::Vec &)");
  EXPECT_EQ(mul.m_call.m_cppReturn, "geo::Vec");
  const PlanEntry& equals = p.Entry("bool opEquals(const Vec &in) const");
  EXPECT_EQ(equals.m_kind, PlanEntry::kObjectFunction);
  EXPECT_TRUE(equals.m_object.m_objectFirst);
  EXPECT_EQ(equals.m_cppName, "geo::operator==");
  EXPECT_EQ(equals.m_call.m_cppParameters, "(const geo::Vec &, const geo::Vec &)");
}

TEST(PlanBindings, TurnsMemberOperatorsAndConversionsIntoOperatorMethods) {
  Planned p;
  EXPECT_EQ(p.Entry("Vec opNeg() const").m_cppName, "operator-");
  EXPECT_EQ(p.Entry("Vec &opAddAssign(const Vec &in)").m_cppName, "operator+=");
  EXPECT_EQ(p.Entry("Vec &opAddAssign(const Vec &in)").m_call.m_cppParameters,
            "(const geo::Vec &)");
  EXPECT_EQ(p.Entry("Vec &opPreInc()").m_kind, PlanEntry::kMethod);
  EXPECT_EQ(p.Entry("bool opConv() const").m_cppName, "operator bool");
  EXPECT_EQ(p.Entry("bool opConv() const").m_call.m_cppReturn, "bool");
  EXPECT_EQ(p.Entry("double opImplConv() const").m_call.m_cppParameters, "() const");
}

// A value type's < and ==, members or free, make opCmp; < alone, or one that may
// change its object, stays left out.
TEST(PlanBindings, MakesOpCmpOfAValueTypesLessThanAndEquality) {
  const std::string less = "\ttyperef:typename:bool";
  const std::string freeLess =
      Tag("operator <", "kind:prototype\ttyperef:typename:bool\tsignature:(const M & a,M b)");
  const std::string freeEqual = Tag(
      "operator ==", "kind:prototype\ttyperef:typename:bool\tsignature:(const M & a,const M & b)");
  const std::string memberEqual = Method("M", "operator ==", "(const M & other) const", less);
  struct Case {
    std::string tags;
    bool compares;
  } cases[] = {
      {Method("M", "operator <", "(const M & other) const", less) + memberEqual, true},
      {freeLess + freeEqual, true},
      {Method("M", "operator <", "(M other) const", less) + freeEqual, true},
      {Method("M", "operator <", "(const M & other) const", less), false},
      {Method("M", "operator <", "(const M & other)", less) + memberEqual, false},
      {Method("M", "operator <", "(M & other) const", less) + memberEqual, false},
  };
  for (const Case& c : cases) {
    Planned p(Tag("M", "kind:struct") + c.tags);
    SCOPED_TRACE(c.tags);
    EXPECT_EQ(p.Has("int opCmp(const M &in) const"), c.compares);
    EXPECT_EQ(p.LeftOut("M::operator <").empty(), c.compares);
    if (!c.compares) continue;
    const PlanEntry& compare = p.Entry("int opCmp(const M &in) const");
    EXPECT_EQ(compare.m_kind, PlanEntry::kObjectFunction);
    EXPECT_EQ(compare.m_object.m_wrapper, PlanObjectFunction::kCompare);
    EXPECT_EQ(compare.m_call.m_cppParameters, "(const M &, const M &)");
  }
}

TEST(PlanBindings, ReportsOperatorsWithoutAScriptEquivalent) {
  Planned p;
  EXPECT_TRUE(p.Has("int opCmp(const Vec &in) const"));
  EXPECT_TRUE(p.LeftOut("geo::Vec::operator <").empty());
  EXPECT_EQ(
      p.LeftOut("geo::operator !="),
      Labels{"geo::operator !=(const Vec & a,const Vec & b): scripts derive != from opEquals"});
  EXPECT_EQ(p.LeftOut("geo::operator <<"),
            Labels{"geo::operator <<(std::ostream & out,const Vec & v): its return type is "
                   "std::ostream, which the engine does not know"});
}

TEST(PlanBindings, CallsThePostfixIncrementThroughAWrapper) {
  Planned p;
  const PlanEntry& post = p.Entry("Vec opPostInc()");
  EXPECT_EQ(post.m_kind, PlanEntry::kObjectFunction);
  EXPECT_EQ(post.m_object.m_wrapper, PlanObjectFunction::kPostIncrement);
  EXPECT_EQ(post.m_call.m_cppParameters, "(geo::Vec &)");
  EXPECT_EQ(post.m_call.m_cppReturn, "geo::Vec");
  EXPECT_TRUE(post.m_call.m_parameters.empty());
}

TEST(PlanBindings, NamesTheScriptFunctionOfEachFunctionEntry) {
  Planned p;
  EXPECT_EQ(p.Entry("void Move(float, float = 0.5f, Mode = Mode::kFast)").m_call.m_scriptName,
            "Move");
  EXPECT_EQ(p.Entry("Vec &opAddAssign(const Vec &in)").m_call.m_scriptName, "opAddAssign");
  EXPECT_EQ(p.Entry("Vec opMul_r(float) const").m_call.m_scriptName, "opMul_r");
  EXPECT_EQ(p.Entry("bool opEquals(const Vec &in) const").m_call.m_scriptName, "opEquals");
  EXPECT_EQ(p.Entry("Vec opPostInc()").m_call.m_scriptName, "opPostInc");
  EXPECT_EQ(p.Entry("geo::Vec Zero()").m_call.m_scriptName, "Zero");
  EXPECT_EQ(p.Entry("void Log(const string &in = \"hi\")").m_call.m_scriptName, "Log");
  EXPECT_EQ(p.Entry("Vec(float, float = 2.0f)").m_call.m_scriptName, "Vec");
  // Types, data members and enum values are no functions.
  EXPECT_EQ(p.Entry("Vec").m_call.m_scriptName, "");
  EXPECT_EQ(p.Entry("float x").m_call.m_scriptName, "");
  EXPECT_EQ(p.Entry("kFast").m_call.m_scriptName, "");
}

TEST(PlanBindings, CountedTypesGetTheirCountingAsBehavioursNotAsMethods) {
  Planned p;
  const ClassPlan& shed = p.Class("geo::Shed");
  EXPECT_EQ(shed.m_kind, ObjectKind::kCountedReference);
  EXPECT_EQ(shed.m_addRef.m_parameters, "()");
  EXPECT_EQ(shed.m_addRef.m_return, "void");
  EXPECT_EQ(shed.m_release.m_parameters, "() const");
  EXPECT_EQ(shed.m_release.m_return, "int");
  EXPECT_EQ(p.Members("geo::Shed"), (Labels{"Shed()", "Shed(int)", "int Tools() const"}));
  EXPECT_EQ(p.Entry("Shed(int)").m_kind, PlanEntry::kConstructor);
  EXPECT_EQ(p.Entry("Shed(int)").m_call.m_cppParameters, "(int)");
}

// The engine's compiler fails an assertion on "Label l;" when a constructor with only
// defaults is the one it could call without arguments.
TEST(PlanBindings, GivesAConstructorThatTakesOnlyDefaultsOneThatTakesNoneBesideIt) {
  Planned p(Tag("Label", "kind:class") +
            Method("Label", "Label", "(std::string text=\"none\",int rank=-1)") +
            Tag("Shed", "kind:class") + Method("Shed", "Shed", "(int tools=3)") +
            Method("Shed", "AddRef", "()", "\ttyperef:typename:void") +
            Method("Shed", "Release", "()", "\ttyperef:typename:void"));
  Labels label = p.Members("Label");
  ASSERT_GE(label.size(), 2u);
  // Without its first default, so that "Label()" calls the other alone.
  EXPECT_EQ(Labels(label.begin(), label.begin() + 2),
            (Labels{"Label(string, int = -1)", "Label()"}));
  const PlanEntry& none = p.Entry("Label()");
  EXPECT_EQ(none.m_kind, PlanEntry::kConstructor);
  EXPECT_EQ(none.m_call.m_cppParameters, "()");
  EXPECT_TRUE(none.m_call.m_parameters.empty());
  EXPECT_EQ(p.Members("Shed"), (Labels{"Shed(int)", "Shed()"}));
  EXPECT_TRUE(p.LeftOut("").empty());
}

TEST(PlanBindings, LeavesOutTheConstructorsOfUncountedTypesWithTheReason) {
  Planned p;
  EXPECT_EQ(p.Class("geo::Window").m_kind, ObjectKind::kUncountedReference);
  EXPECT_EQ(p.Members("geo::Window"), Labels{"void Draw()"});
  EXPECT_EQ(p.LeftOut("geo::Window::Window"),
            Labels{"geo::Window::Window(int w): scripts receive geo::Window from the application "
                   "(it has virtual functions)"});
}

TEST(PlanBindings, RegistersStaticMembersGloballyInTheClassesNamespace) {
  Planned p;
  const PlanEntry& zero = p.Entry("geo::Vec Zero()");
  EXPECT_EQ(zero.m_kind, PlanEntry::kStaticMethod);
  EXPECT_EQ(zero.m_scriptNamespace, "geo::Vec");
  EXPECT_EQ(zero.m_cppName, "geo::Vec::Zero");
  EXPECT_EQ(zero.m_call.m_cppReturn, "geo::Vec");
  const PlanEntry& count = p.Entry("int count");
  EXPECT_EQ(count.m_kind, PlanEntry::kStaticProperty);
  EXPECT_EQ(count.m_scriptNamespace, "geo::Vec");
  EXPECT_EQ(count.m_cppName, "geo::Vec::count");
}

TEST(PlanBindings, OrdersClassesWithTheirMembersThenEnumsThenFunctions) {
  Planned p;
  Labels topLevel;
  for (const PlanEntry& entry : p.plan().m_entries)
    if (entry.m_kind == PlanEntry::kClass || entry.m_kind == PlanEntry::kEnum ||
        entry.m_kind == PlanEntry::kEnumValue || entry.m_kind == PlanEntry::kFunction)
      topLevel.push_back(entry.m_label);
  EXPECT_EQ(topLevel, (Labels{"Vec", "Shed", "Window", "Base", "Middle", "Leaf", "Mode", "kFast",
                              "kSlow", "Style", "kPlain", "void Log(const string &in = \"hi\")"}));
  ASSERT_EQ(p.plan().m_enums.size(), 2u);
  EXPECT_EQ(p.plan().m_enums[1].m_cppName, "geo::Window::Style");
  EXPECT_EQ(p.plan().m_enums[1].m_namespace, "geo::Window");
  EXPECT_TRUE(p.plan().m_enums[1].m_checkSize);
  EXPECT_TRUE(p.plan().m_needsString);
  EXPECT_EQ(p.plan().m_headerName, "plan.h");
}

// The compiler's enumerator values: what needs more than the engine's 32 bits stays out,
// and an enum that names no type but holds such a value is known to be wider than an int
// (its size check would stop the file from compiling).
TEST(PlanBindings, LeavesOutEnumeratorsWiderThanTheEnginesEnums) {
  HeaderModel model = ReadHeaderModel(
      Tag("Mask", "kind:enum") + Tag("kLow", "kind:enumerator\tenum:Mask") +
      Tag("kHigh", "kind:enumerator\tenum:Mask") + Tag("Span", "kind:enum") +
      Tag("kNear", "kind:enumerator\tenum:Span") + Tag("kFar", "kind:enumerator\tenum:Span") +
      Tag("Farthest", "kind:prototype\ttyperef:typename:Span\tsignature:()"));
  ASSERT_EQ(model.m_enums.size(), 2u);
  model.m_enums[0].m_values = {1, 0x80000000LL};
  model.m_enums[1].m_values = {1, 0x100000000LL};
  Planned p(std::move(model));
  EXPECT_TRUE(p.Has("kHigh"));
  EXPECT_TRUE(p.Has("kNear"));
  EXPECT_FALSE(p.Has("kFar"));
  EXPECT_EQ(p.LeftOut("Span::"),
            Labels{"Span::kFar: its value 4294967296 does not fit the 32 bits of script enums"});
  EXPECT_EQ(p.LeftOut("Farthest"), Labels{"Farthest(): its return type is Span, which is not 32 "
                                          "bits wide as the engine's enums are"});
  EXPECT_TRUE(p.plan().m_enums[0].m_checkSize);
  EXPECT_FALSE(p.plan().m_enums[1].m_checkSize);
}

// Each entry follows its own class's entry, so that the tree shows it there.
void ExpectEachEntryUnderItsClass(const Planned& p) {
  ClassId current;
  for (const PlanEntry& entry : p.plan().m_entries) {
    if (entry.m_kind == PlanEntry::kClass)
      current = entry.m_class;
    else
      EXPECT_TRUE(entry.m_class == current) << entry.m_label;
  }
}

TEST(PlanBindings, PutsEachEntryUnderItsOwnClassWhateverTheOrderOfDeclaration) {
  // The tags report the derived class before its base: the base's cast down to it
  // still follows the base's own entry.
  Planned p(Tag("Dog", "kind:class\tinherits:Animal") + Tag("Animal", "kind:class") +
            Tag("Speak",
                "kind:prototype\tclass:Animal\ttyperef:typename:void\taccess:public\t"
                "signature:()\tproperties:virtual"));
  ExpectEachEntryUnderItsClass(p);
  EXPECT_EQ(p.Members("Animal"), (Labels{"Dog@ opCast()", "void Speak()"}));
  EXPECT_EQ(p.Members("Dog"), (Labels{"void Speak()", "Animal@ opImplCast()"}));
}

TEST(PlanBindings, PutsEachEntryUnderItsOwnClassWhenTwoClassesNameEachOtherAsBase) {
  // Names alone can do it once several headers and namespaces meet: each class casts
  // to the other both ways.
  Planned p(Tag("A", "kind:struct\tinherits:B") + Tag("B", "kind:struct\tinherits:A") +
            Tag("f", "kind:prototype\tstruct:A\tproperties:pure"));
  ExpectEachEntryUnderItsClass(p);
  EXPECT_EQ(p.Members("A"), (Labels{"B@ opImplCast()", "B@ opCast()"}));
  EXPECT_EQ(p.Members("B"), (Labels{"A@ opCast()", "A@ opImplCast()"}));
}

TEST(PlanBindings, LeavesOutWhatIsInsideALeftOutClass) {
  Planned p(Tag("Box", "kind:class\ttemplate:<typename T>") +
            Tag("Kind", "kind:enum\tclass:Box\taccess:public") +
            Tag("kOne", "kind:enumerator\tenum:Box::Kind\taccess:public") +
            Tag("Item", "kind:struct\tclass:Box\taccess:public"));
  EXPECT_TRUE(p.plan().m_classes.empty());
  EXPECT_TRUE(p.plan().m_enums.empty());
  EXPECT_EQ(p.LeftOut(""),
            (Labels{"Box: a class template: the engine registers concrete types only",
                    "Box::Item: inside Box, which is left out",
                    "Box::Kind: inside Box, which is left out"}));
}

TEST(PlanBindings, NamesWrappersAfterTheQualifiedNameWhenTwoClassesShareAName) {
  Planned p(Tag("a", "kind:namespace") + Tag("Point", "kind:struct\tnamespace:a") +
            Tag("b", "kind:namespace") + Tag("Point", "kind:struct\tnamespace:b") +
            Tag("Line", "kind:struct"));
  EXPECT_EQ(p.Class("a::Point").m_wrapperStem, "a_Point");
  EXPECT_EQ(p.Class("b::Point").m_wrapperStem, "b_Point");
  EXPECT_EQ(p.Class("Line").m_wrapperStem, "Line");
}

TEST(PlanBindings, GivesEveryClassAStemOfItsOwn) {
  // a_b::C and a::b_C both read a_b_C once their scopes are spelled out.
  Planned p(Tag("a_b", "kind:namespace") + Tag("C", "kind:struct\tnamespace:a_b") +
            Tag("a", "kind:namespace") + Tag("b_C", "kind:struct\tnamespace:a") +
            Tag("z", "kind:namespace") + Tag("C", "kind:struct\tnamespace:z") +
            Tag("b_C", "kind:struct\tnamespace:z") + Tag("Line", "kind:struct"));
  EXPECT_EQ(p.Class("a_b::C").m_wrapperStem, "a_b_C");
  EXPECT_EQ(p.Class("a::b_C").m_wrapperStem, "a_b_C2");
  EXPECT_EQ(p.Class("z::C").m_wrapperStem, "z_C");
  EXPECT_EQ(p.Class("z::b_C").m_wrapperStem, "z_b_C");
  EXPECT_EQ(p.Class("Line").m_wrapperStem, "Line");
}

// struct Mix { double d; int i; }; a counted Shed; functions passing Mix by value.
const char kMixed[] =
    "Mix\tm.h\t1;\"\tkind:struct\n"
    "d\tm.h\t1;\"\tkind:member\tstruct:Mix\ttyperef:typename:double\taccess:public\n"
    "i\tm.h\t1;\"\tkind:member\tstruct:Mix\ttyperef:typename:int\taccess:public\n"
    "Shed\tm.h\t2;\"\tkind:class\n"
    "AddRef\tm.h\t2;\"\tkind:prototype\tclass:Shed\ttyperef:typename:void\taccess:public\t"
    "signature:()\n"
    "Release\tm.h\t2;\"\tkind:prototype\tclass:Shed\ttyperef:typename:void\taccess:public\t"
    "signature:()\n"
    "Make\tm.h\t3;\"\tkind:prototype\ttyperef:typename:Mix\tsignature:(int n)\n"
    "Keep\tm.h\t4;\"\tkind:prototype\ttyperef:typename:void\tsignature:(Mix m,Shed * s)\n"
    "Look\tm.h\t5;\"\tkind:prototype\ttyperef:typename:int\tsignature:(const Mix & m)\n";

TEST(PlanBindings, PassesValueTypesOfMixedRegistersThroughTheGenericConvention) {
  Planned p(kMixed);
  EXPECT_EQ(p.Class("Mix").m_layout.m_hint, RegisterHint::kMixed);
  EXPECT_TRUE(p.Entry("Mix Make(int)").m_call.m_generic);
  EXPECT_FALSE(p.Entry("int Look(const Mix &in)").m_call.m_generic);
  EXPECT_FALSE(p.Has("void Keep(Mix, Shed@+)"));
  EXPECT_EQ(p.LeftOut("Keep"),
            Labels{"Keep(Mix m,Shed * s): it passes a value type that needs the generic calling "
                   "convention, and a counted handle, which needs the native one"});
}

// Data goes to the engine by its offset or address, whatever convention its type's
// functions need.
TEST(PlanBindings, RegistersDataOfAGenericValueTypeByAddressNotThroughAWrapper) {
  Planned p(std::string(kMixed) + Tag("Pair", "kind:struct") +
            Tag("low", "kind:member\tstruct:Pair\ttyperef:typename:Mix\taccess:public") +
            Tag("kNone",
                "kind:member\tstruct:Pair\ttyperef:typename:const Mix\taccess:public\t"
                "properties:static") +
            Tag("origin", "kind:variable\ttyperef:typename:Mix"));
  for (const char* label : {"Mix low", "const Mix kNone", "Mix origin"})
    EXPECT_FALSE(p.Entry(label).m_call.m_generic) << label;
  EXPECT_TRUE(p.Entry("Mix Make(int)").m_call.m_generic);
}

TEST(PlanBindings, PassesValueTypesOverSixteenBytesThroughTheGenericConvention) {
  // The engine's native calls on x86-64 cannot pass such a type by value without a
  // register hint, and pass it wrongly with one.
  Planned p(Tag("Big", "kind:struct") +
            Tag("a", "kind:member\tstruct:Big\ttyperef:typename:double[3]\taccess:public") +
            Tag("Sum", "kind:prototype\ttyperef:typename:double\tsignature:(Big b)") +
            Tag("Make", "kind:prototype\ttyperef:typename:Big\tsignature:()"));
  EXPECT_EQ(p.Class("Big").m_layout.m_hint, RegisterHint::kNone);
  EXPECT_EQ(p.Class("Big").m_layout.m_size, 24u);
  EXPECT_TRUE(p.Entry("double Sum(Big)").m_call.m_generic);
  EXPECT_TRUE(p.Entry("Big Make()").m_call.m_generic);
}

TEST(PlanBindings, LeavesOutTheConstructorsOfAnAbstractCountedType) {
  Planned p(Tag("Job", "kind:class") +
            Tag("Job", "kind:prototype\tclass:Job\taccess:public\tsignature:()") +
            Tag("AddRef",
                "kind:prototype\tclass:Job\ttyperef:typename:void\taccess:public\t"
                "signature:()") +
            Tag("Release",
                "kind:prototype\tclass:Job\ttyperef:typename:void\taccess:public\t"
                "signature:()") +
            Tag("Run",
                "kind:prototype\tclass:Job\ttyperef:typename:void\taccess:public\t"
                "signature:()\tproperties:pure,virtual"));
  EXPECT_EQ(p.Class("Job").m_kind, ObjectKind::kCountedReference);
  EXPECT_EQ(p.Members("Job"), Labels{"void Run()"});
  EXPECT_EQ(p.LeftOut("Job::Job"), Labels{"Job::Job(): Job is abstract"});
}

TEST(PlanBindings, KeepsParameterNamesForWrappersAndNumbersTheRest) {
  Planned p;
  const PlanEntry& constructor = p.Entry("Vec(float, float = 2.0f)");
  ASSERT_EQ(constructor.m_call.m_parameters.size(), 2u);
  EXPECT_EQ(constructor.m_call.m_parameters[0].m_name, "x");
  EXPECT_EQ(constructor.m_call.m_parameters[0].m_cppType, "float");
  EXPECT_EQ(constructor.m_call.m_parameters[1].m_name, "y");
  const PlanEntry& mul = p.Entry("Vec opMul_r(float) const");
  ASSERT_EQ(mul.m_call.m_parameters.size(), 1u);
  EXPECT_EQ(mul.m_call.m_parameters[0].m_name, "s");
  Planned unnamed(Tag("F", "kind:prototype\ttyperef:typename:void\tsignature:(int,int memory)"));
  const PlanEntry& f = unnamed.Entry("void F(int, int)");
  ASSERT_EQ(f.m_call.m_parameters.size(), 2u);
  // "memory" would clash with what constructor wrappers name their own parameter.
  EXPECT_EQ(f.m_call.m_parameters[0].m_name, "a1");
  EXPECT_EQ(f.m_call.m_parameters[1].m_name, "a2");
}

// A friend defined in its class is found only through its arguments; written on the
// class's one line, it is still inside it.
TEST(PlanBindings, LeavesOutAFriendDefinedInAClassWrittenOnOneLine) {
  Planned p(Tag("Tag", "kind:struct\tend:1") +
            Tag("id", "kind:member\tstruct:Tag\ttyperef:typename:int\taccess:public\tend:1") +
            Tag("operator ==",
                "kind:function\ttyperef:typename:bool\tsignature:(const Tag & a,const Tag & b)"
                "\tend:1"));
  EXPECT_FALSE(p.Has("bool opEquals(const Tag &in) const"));
  EXPECT_EQ(p.LeftOut("operator =="),
            Labels{"operator ==(const Tag & a,const Tag & b): a friend defined inside Tag, which "
                   "C++ finds only through its arguments: no name reaches it to register"});
}

TEST(PlanBindings, FindsAnOperatorsClassThroughATypedefThatNamesIt) {
  Planned p(
      Tag("Meter", "kind:class") + Tag("Gauge", "kind:typedef\ttyperef:typename:Meter") +
      Tag("operator ==",
          "kind:prototype\ttyperef:typename:bool\tsignature:(const Gauge & a,const Gauge & b)"));
  EXPECT_TRUE(p.Has("bool opEquals(const Meter &in) const"));
  EXPECT_TRUE(p.LeftOut("operator").empty());
}

TEST(PlanBindings, LeavesOutDeprecatedFunctions) {
  Planned p(
      Tag("Meter", "kind:class") +
      Method("Meter", "Old", "()", "\ttyperef:typename:int\tproperties:deprecated") +
      Tag("Older", "kind:prototype\ttyperef:typename:int\tsignature:()\tproperties:deprecated"));
  EXPECT_EQ(p.LeftOut("Meter::Old"),
            Labels{"Meter::Old(): deprecated: naming it in the file makes the compiler warn"});
  EXPECT_EQ(p.LeftOut("Older"),
            Labels{"Older(): deprecated: naming it in the file makes the compiler warn"});
}

// "using Base::f;" keeps the base's f beside the class's own; a using-declaration that
// is not public takes the base's member from scripts.
TEST(PlanBindings, FollowsTheUsingDeclarationsOfADerivedClass) {
  Planned p(Tag("Base", "kind:struct") + Method("Base", "f", "(int v)", "\ttyperef:typename:void") +
            Method("Base", "g", "()", "\ttyperef:typename:void") +
            Tag("Derived", "kind:struct\tinherits:Base") +
            Tag("f", "kind:name\tstruct:Derived\taccess:public") +
            Method("Derived", "f", "(float v)", "\ttyperef:typename:void") +
            Tag("g", "kind:name\tstruct:Derived\taccess:private"));
  EXPECT_EQ(p.Members("Derived"),
            (Labels{"Derived()", "Derived(const Derived &in)",
                    "Derived &opAssign(const Derived &in)", "void f(float)", "void f(int)"}));
  EXPECT_EQ(
      p.LeftOut("Derived::g"),
      Labels{"Derived::g(): private in Derived, whose using-declaration takes it from its base"});
}

// Set aside by the reader: reported when public and of a registered class or of no class.
TEST(PlanBindings, ReportsWhatTheReaderSetAsideOfWhatItRegisters) {
  Planned p(Tag("kTop", "kind:enumerator\tenum:__anon01\taccess:public") +
            Tag("Box", "kind:class\ttemplate:<typename T>") +
            Tag("kInner", "kind:enumerator\tenum:Box::__anon02\taccess:public") +
            Tag("Open", "kind:struct") +
            Tag("kOpen", "kind:enumerator\tenum:Open::__anon03\taccess:public"));
  const std::string reason =
      ": an enumerator of an enum without a name: the engine registers enumerators only under "
      "their enum's name";
  EXPECT_EQ(p.LeftOut("kTop"), Labels{"kTop" + reason});
  EXPECT_EQ(p.LeftOut("Open::"), Labels{"Open::kOpen" + reason});
  EXPECT_TRUE(p.LeftOut("Box::").empty());
}

}  // namespace
}  // namespace tolvane
