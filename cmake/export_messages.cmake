# cmake -D header=<unit>.pb.h -P export_messages.cmake: lets the header that protoc generated with
# dllexport_decl=QEL_PROTOCOL_EXPORT include the export header that defines that macro.
file(READ ${header} content)
set(point "// @@protoc_insertion_point(includes)")
string(FIND "${content}" "${point}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${header} has no insertion point for includes")
endif()
string(REPLACE "${point}" "#include \"qel/protocol/export.h\"\n${point}" content "${content}")
file(WRITE ${header} "${content}")
