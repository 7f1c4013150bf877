# Writes the build's identity (its commit and the time it was built) into OUTPUT from INPUT. Run at every
# build; the file is rewritten only when the commit changed, so an unchanged build recompiles nothing.
execute_process(COMMAND git rev-parse --short HEAD
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE HALVORK_GIT_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT HALVORK_GIT_COMMIT)
    set(HALVORK_GIT_COMMIT "unknown")
endif()

set(previous "")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} previous)
endif()
string(FIND "${previous}" "\"${HALVORK_GIT_COMMIT}\"" found)
if(found EQUAL -1)
    string(TIMESTAMP HALVORK_BUILD_TIME "%Y-%m-%d %H:%M" UTC)
    configure_file(${INPUT} ${OUTPUT} @ONLY)
endif()
