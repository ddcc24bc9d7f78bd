#!/usr/bin/env python3
"""Runs tolvane-cli --target=as2 on every header of a library, each header alone, and
follows each file the whole way a user's would go: the header compiled on its own, the
file compiled with -Wall -Wextra -Werror, linked with the library, and its Register
function called in a fresh engine that has the string add-on. Prints one table row for
the library, then the headers that failed and why.

Usage: library-survey.py --cli PATH --name NAME --root DIR [--include-root DIR]
                         [--lib -lNAME]... [--jobs N]
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
from collections import Counter

HOST = r'''
#include <angelscript.h>
#include <angelscript/scriptstdstring.h>
#include <cstdio>
#ifdef AS_USE_NAMESPACE
using namespace AngelScript;
#endif
int REGISTER(asIScriptEngine *engine);
static int messages = 0;
static void OnMessage(const asSMessageInfo *m, void *) {
  if (m->type == asMSGTYPE_INFORMATION) return;
  ++messages;
  std::fprintf(stderr, "%s (%d, %d): %s\n", m->section, m->row, m->col, m->message);
}
int main() {
  asIScriptEngine *engine = asCreateScriptEngine();
  engine->SetMessageCallback(asFUNCTION(OnMessage), nullptr, asCALL_CDECL);
  RegisterStdString(engine);
  int result = REGISTER(engine);
  engine->ShutDownAndRelease();
  std::printf("%d %d\n", result, messages);
  return result == 0 && messages == 0 ? 0 : 1;
}
'''

REASON_PATTERNS = [
    (re.compile(r"which the engine does not know"), "type unknown"),
    (re.compile(r"clashes with"), "clashes with another declaration"),
]


def reason_of(line):
    text = line.split(": ", 1)[1] if ": " in line else line
    for pattern, name in REASON_PATTERNS:
        if pattern.search(text):
            return name
    return re.sub(r"\b[A-Za-z_][\w:<>, *&]*\b(?= is| has)", "T", text)[:60]


def run(command, cwd):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True)


def survey_header(args, header, work):
    relative = os.path.relpath(header, args.include_root)
    stem = re.sub(r"\W", "_", relative)
    function = "Register_" + stem
    folder = os.path.join(work, stem)
    os.makedirs(folder, exist_ok=True)
    result = {"header": relative, "stage": "ok", "calls": 0, "left_out": Counter(),
              "detail": ""}
    probe = os.path.join(folder, "alone.cpp")
    with open(probe, "w") as f:
        f.write(f"#include <{relative}>\n")
    compiler = ["g++", "-std=c++17", "-DAS_USE_NAMESPACE", "-I", args.include_root]
    step = run(compiler + ["-fsyntax-only", probe], folder)
    if step.returncode != 0:
        result.update(stage="alone", detail=step.stderr.splitlines()[:1])
        return result
    generated = os.path.join(folder, "bindings.cpp")
    step = run([args.cli, "--target=as2", "--lf", f"--function={function}",
                f"--include=<{relative}>", f"--output={generated}", header], folder)
    if step.returncode != 0:
        result.update(stage="generate", detail=step.stderr.splitlines()[:3])
        return result
    text = open(generated).read()
    result["calls"] = len(re.findall(r"engine->Register\w+\(", text))
    left = text.split("// Left out:\n", 1)
    if len(left) == 2:
        for line in left[1].splitlines():
            if not line.startswith("//   "):
                break
            result["left_out"][reason_of(line[5:])] += 1
    objects = []
    for name, source, extra in (("bindings", generated, ["-Wall", "-Wextra", "-Werror"]),
                                ("host", None, [f"-DREGISTER={function}"])):
        if source is None:
            source = os.path.join(folder, "host.cpp")
            with open(source, "w") as f:
                f.write(HOST)
        obj = os.path.join(folder, name + ".o")
        step = run(compiler + extra + ["-c", source, "-o", obj], folder)
        if step.returncode != 0:
            errors = [l for l in step.stderr.splitlines() if "error" in l]
            result.update(stage="compile", detail=errors[:3])
            return result
        objects.append(obj)
    program = os.path.join(folder, "host")
    step = run(["g++"] + objects + ["-o", program] + args.lib +
               ["-langelscript", "-langelscript-addon"], folder)
    if step.returncode != 0:
        errors = [l for l in step.stderr.splitlines() if "undefined" in l]
        result.update(stage="link", detail=errors[:3])
        return result
    step = run([program], folder)
    if step.returncode != 0:
        result.update(stage="register", detail=(step.stderr + step.stdout).splitlines()[:3])
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--include-root", default="/usr/include")
    parser.add_argument("--lib", action="append", default=[])
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    args.cli = os.path.abspath(args.cli)
    headers = sorted(os.path.join(d, f) for d, _, files in os.walk(args.root)
                     for f in files if f.endswith((".h", ".hpp")))
    with tempfile.TemporaryDirectory() as work:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            results = list(pool.map(lambda h: survey_header(args, h, work), headers))
    stages = Counter(r["stage"] for r in results)
    alone = len(results) - stages["alone"]
    compiled = alone - stages["generate"] - stages["compile"]
    registered = stages["ok"]
    calls = sum(r["calls"] for r in results if r["stage"] != "alone")
    left_out = Counter()
    for r in results:
        if r["stage"] != "alone":
            left_out.update(r["left_out"])
    print(f"| {args.name} | {len(results)} | {alone} | {compiled} | {registered} | "
          f"{calls} | {sum(left_out.values())} |")
    for reason, count in left_out.most_common(12):
        print(f"    left out {count:5}  {reason}")
    for r in results:
        if r["stage"] != "ok":
            print(f"  {r['stage']:9} {r['header']}: {' | '.join(r['detail'])}")
    return 0 if registered == alone else 1


if __name__ == "__main__":
    sys.exit(main())
