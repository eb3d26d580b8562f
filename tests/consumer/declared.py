"""Reads clang's JSON dump of qel's namespaces (-ast-dump=json -ast-dump-filter=qel) from standard input, and prints,
sorted, the mangled name of every function and variable declared there that a host's program links to: declared and
not defined inline, so that a library of qel's must define it. What a template declares is instantiated by the host
itself, and what an unnamed namespace or `static` declares is the header's own."""

import json
import sys

FUNCTIONS = {"FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl", "CXXConversionDecl"}
SCOPES = {"NamespaceDecl", "CXXRecordDecl", "LinkageSpecDecl", "FriendDecl"}
BODIES = {"CompoundStmt", "CXXTryStmt"}


def dumps(text):
    """The dumps one after another, one for each declaration that the filter matched."""
    decoder = json.JSONDecoder()
    at = text.find("{")
    while at >= 0:
        node, end = decoder.raw_decode(text, at)
        yield node
        at = text.find("{", end)


def declarations(node, inside_record=False):
    """(mangled name, whether this declaration defines it inline) for each function or variable in the scope."""
    for child in node.get("inner", []):
        kind = child.get("kind")
        if kind in SCOPES:
            if kind == "NamespaceDecl" and not child.get("name"):
                continue
            yield from declarations(child, inside_record or kind == "CXXRecordDecl")
        elif kind in FUNCTIONS and "mangledName" in child and not child.get("isImplicit"):
            inner = {each.get("kind") for each in child.get("inner", [])}
            internal = kind == "FunctionDecl" and child.get("storageClass") == "static" and not inside_record
            inline = bool(
                inner & BODIES or internal or child.get("inline") or child.get("constexpr") or
                child.get("explicitlyDeleted") or child.get("explicitlyDefaulted") or child.get("pure"))
            yield child["mangledName"], inline
        elif kind == "VarDecl" and "mangledName" in child:
            static = child.get("storageClass") == "static"
            linked = child.get("storageClass") == "extern" or (inside_record and static)
            inline = not linked or "init" in child or child.get("inline") or child.get("constexpr")
            yield child["mangledName"], bool(inline)


def main():
    linked, defined = set(), set()
    for dump in dumps(sys.stdin.read()):
        if dump.get("kind") != "NamespaceDecl" or dump.get("name") != "qel":
            continue
        for name, inline in declarations(dump):
            (defined if inline else linked).add(name)
    for name in sorted(linked - defined):
        print(name)


if __name__ == "__main__":
    main()
