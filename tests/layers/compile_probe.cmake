# Compiles a probe including ALLOWED, which must succeed, and one including FORBIDDEN, which must fail
# because the header is not found, both with the include directories INCLUDES ("|"-separated).
string(REPLACE "|" ";" include_dirs "${INCLUDES}")
list(TRANSFORM include_dirs PREPEND "-I")
file(MAKE_DIRECTORY ${WORK})

function(compile_probe header result errors)
  string(MAKE_C_IDENTIFIER "${header}" probe)
  file(WRITE ${WORK}/${probe}.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${include_dirs} ${WORK}/${probe}.cpp
    RESULT_VARIABLE status ERROR_VARIABLE stderr)
  set(${result} ${status} PARENT_SCOPE)
  set(${errors} "${stderr}" PARENT_SCOPE)
endfunction()

compile_probe(${ALLOWED} status errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${ALLOWED} should compile with ${INCLUDES}:\n${errors}")
endif()
compile_probe(${FORBIDDEN} status errors)
if(status EQUAL 0)
  message(FATAL_ERROR "${FORBIDDEN} compiled with ${INCLUDES}, a layer below it")
endif()
if(NOT errors MATCHES "${FORBIDDEN}.*(No such file|file not found)")
  message(FATAL_ERROR "${FORBIDDEN} failed for another reason than not being found:\n${errors}")
endif()
