#!/usr/bin/env python3
"""Runs tolvane-cli --target=as2 on every header of a library, each header alone, and
follows each file the whole way a user's would go: the header compiled on its own, the
file compiled with -Wall -Wextra -Werror, linked with the library, and its Register
function called in a fresh engine that has the string add-on. Prints one table row for
the library, then the headers that failed and why.

With --set, the headers that compile alone go into one file instead (-I the include
root), and the row counts them as compiled and registered when that file is.

Usage: library-survey.py --cli PATH --name NAME --root DIR [--include-root DIR]
                         [--lib -lNAME]... [--jobs N] [--untick NAME]...
                         [--reader uctags|clang] [--set]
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


COMPILER = ["g++", "-std=c++17", "-DAS_USE_NAMESPACE"]


def run(command, cwd):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True)


def compiles_alone(args, header, folder):
    relative = os.path.relpath(header, args.include_root)
    probe = os.path.join(folder, "alone.cpp")
    with open(probe, "w") as f:
        f.write(f"#include <{relative}>\n")
    step = run(COMPILER + ["-I", args.include_root, "-fsyntax-only", probe], folder)
    return step.returncode == 0, step.stderr.splitlines()[:1]


def count_left_out(text, result):
    """The reasons of the file's left-out list; a set's names each header on a line of
    its own, its entries two spaces further in."""
    left = text.split("// Left out:\n", 1)
    if len(left) != 2:
        return
    indent = "//     " if result["set"] else "//   "
    for line in left[1].splitlines():
        if not line.startswith("//   "):
            break
        if line.startswith(indent):
            result["left_out"][reason_of(line[len(indent):])] += 1


def generate_and_register(args, folder, function, cli_arguments, result):
    """Writes the file, then compiles, links and registers it as a user's build would."""
    generated = os.path.join(folder, "bindings.cpp")
    chosen = [f"--untick={name}" for name in args.untick] + [f"--reader={args.reader}"]
    step = run([args.cli, "--target=as2", "--lf", f"--function={function}",
                f"--output={generated}"] + chosen + cli_arguments, folder)
    if step.returncode != 0:
        result.update(stage="generate", detail=step.stderr.splitlines()[:3])
        return result
    text = open(generated).read()
    result["calls"] = len(re.findall(r"engine->Register\w+\(", text))
    count_left_out(text, result)
    compiler = COMPILER + ["-I", args.include_root]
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


def new_result(header, is_set=False):
    return {"header": header, "stage": "ok", "calls": 0, "left_out": Counter(), "detail": "",
            "set": is_set}


def survey_header(args, header, work):
    relative = os.path.relpath(header, args.include_root)
    stem = re.sub(r"\W", "_", relative)
    folder = os.path.join(work, stem)
    os.makedirs(folder, exist_ok=True)
    result = new_result(relative)
    alone, detail = compiles_alone(args, header, folder)
    if not alone:
        result.update(stage="alone", detail=detail)
        return result
    return generate_and_register(args, folder, "Register_" + stem,
                                 [f"--include=<{relative}>", header], result)


def survey_set(args, headers, work):
    """The headers that compile alone, in one file: one tolvane-cli run for them all."""
    def alone_check(header):
        folder = os.path.join(work, re.sub(r"\W", "_", os.path.relpath(header, args.include_root)))
        os.makedirs(folder, exist_ok=True)
        return compiles_alone(args, header, folder)[0]

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        checks = list(pool.map(alone_check, headers))
    alone = [header for header, ok in zip(headers, checks) if ok]
    folder = os.path.join(work, "set")
    os.makedirs(folder, exist_ok=True)
    result = new_result(f"{len(alone)} headers", True)
    function = "Register" + re.sub(r"\W", "_", args.name)
    generate_and_register(args, folder, function, ["-I", args.include_root] + alone, result)
    return alone, result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--include-root", default="/usr/include")
    parser.add_argument("--lib", action="append", default=[])
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--untick", action="append", default=[],
                        help="what a user would untick, passed to every run")
    parser.add_argument("--reader", choices=["uctags", "clang"], default="uctags",
                        help="what reads the headers: Universal Ctags, or libclang")
    parser.add_argument("--set", action="store_true",
                        help="one file for every header that compiles alone")
    args = parser.parse_args()
    args.cli = os.path.abspath(args.cli)
    headers = sorted(os.path.join(d, f) for d, _, files in os.walk(args.root)
                     for f in files if f.endswith((".h", ".hpp")))
    with tempfile.TemporaryDirectory() as work:
        if args.set:
            return report_set(args, headers, *survey_set(args, headers, work))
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
    print_row(args, len(results), alone, compiled, registered, calls, left_out)
    for r in results:
        if r["stage"] != "ok":
            print(f"  {r['stage']:9} {r['header']}: {' | '.join(r['detail'])}")
    return 0 if registered == alone else 1


def print_row(args, headers, alone, compiled, registered, calls, left_out):
    print(f"| {args.name} | {headers} | {alone} | {compiled} | {registered} | "
          f"{calls} | {sum(left_out.values())} |")
    for reason, count in left_out.most_common(12):
        print(f"    left out {count:5}  {reason}")


def report_set(args, headers, alone, result):
    """The same row for the set: its headers count as compiled and registered when its
    one file is."""
    stage = result["stage"]
    compiled = len(alone) if stage not in ("generate", "compile") else 0
    registered = len(alone) if stage == "ok" else 0
    print_row(args, len(headers), len(alone), compiled, registered, result["calls"],
              result["left_out"])
    if stage != "ok":
        print(f"  {stage:9} {result['header']}: {' | '.join(result['detail'])}")
    return 0 if stage == "ok" else 1


if __name__ == "__main__":
    sys.exit(main())
