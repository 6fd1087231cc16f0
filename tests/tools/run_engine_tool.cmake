# Runs the built kelvaro-engine on the fixtures and on bad input and checks what it prints.
# Called as: cmake -DTOOL=<kelvaro-engine> -DFIXTURES=<folder> -P run_engine_tool.cmake
cmake_minimum_required(VERSION 3.25)
function(run_tool input)
    set(options ${ARGN})
    if(input)
        set(input_args INPUT_FILE ${FIXTURES}/${input})
    endif()
    execute_process(COMMAND ${TOOL} ${options} ${input_args}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
    set(status "${status}" PARENT_SCOPE)
endfunction()

set(failures 0)
macro(fail message)
    message(SEND_ERROR "${message}")
    math(EXPR failures "${failures} + 1")
endmacro()

# Answers on the fixture position.
foreach(case "hint" "path;2;0;5;0" "solvable")
    list(GET case 0 name)
    run_tool(position.grid ${case})
    file(READ ${FIXTURES}/${name}.expected expected)
    if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
        fail("${case}: status ${status}, printed\n${out}\nexpected\n${expected}${err}")
    endif()
endforeach()

# The exact solver on a position the greedy clearing cannot clear.
run_tool(greedyfails.grid solve)
file(READ ${FIXTURES}/solve.expected expected)
if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
    fail("solve: status ${status}, printed\n${out}\nexpected\n${expected}${err}")
endif()

# The deal signature: 16 hexadecimal digits and the number of deals.
run_tool("" signature)
if(NOT status EQUAL 0 OR NOT out MATCHES "^[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f] 120 deals\n$")
    fail("signature: status ${status}, printed\n${out}${err}")
endif()

# Output that cannot be written (a full disk) is an error, not a success.
execute_process(COMMAND ${TOOL} layout --size 30x16 OUTPUT_FILE /dev/full
    ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT err MATCHES "^kelvaro-engine: the output could not be written")
    fail("layout > /dev/full: status ${status}, error\n${err}")
endif()

# A read that fails (a folder given as the input) is named as such.
execute_process(COMMAND ${TOOL} hint INPUT_FILE ${FIXTURES}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR
   NOT err STREQUAL "kelvaro-engine: line 1: the input could not be read\n")
    fail("hint < folder: status ${status}, printed\n${out}error\n${err}")
endif()

# A deal of the largest board: 16 rows of 30 ids, an empty line, every id an even number of times.
run_tool("" deal --size 30x16 --level hard --seed 1)
string(REGEX MATCHALL "[^\n]+" rows "${out}")
list(LENGTH rows count)
if(NOT status EQUAL 0 OR NOT count EQUAL 16 OR NOT out MATCHES "[0-9]\n\n$")
    fail("deal: status ${status}, ${count} rows, printed\n${out}${err}")
endif()
string(REGEX MATCHALL "[0-9]+" ids "${out}")
list(LENGTH ids total)
if(NOT total EQUAL 480)
    fail("deal: ${total} ids instead of 480")
endif()
list(REMOVE_DUPLICATES ids)
foreach(id IN LISTS ids)
    set(n 0)
    foreach(row IN LISTS rows)
        string(REPLACE " " ";" cells "${row}")
        foreach(cell IN LISTS cells)
            if(cell STREQUAL id)
                math(EXPR n "${n} + 1")
            endif()
        endforeach()
    endforeach()
    math(EXPR odd "${n} % 2")
    if(odd)
        fail("deal: id ${id} occurs ${n} times")
    endif()
endforeach()

# Bad input: one line on standard error, status 2, nothing on standard output.
foreach(case "short.grid;hint" ";layout;--size;15x6" ";frobnicate")
    list(POP_FRONT case input)
    run_tool("${input}" ${case})
    string(REGEX MATCHALL "\n" newlines "${err}")
    list(LENGTH newlines errLines)
    if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT errLines EQUAL 1
       OR NOT err MATCHES "^kelvaro-engine: ")
        fail("${case}: status ${status}, stdout '${out}', stderr '${err}'")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} check(s) of kelvaro-engine failed")
endif()
