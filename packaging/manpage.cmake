# Makes the manual page of one program from its own --help in English (--lang en) with
# help2man, compressed as Debian installs manual pages. Run by the build as
#   cmake -DHELP2MAN=... -DPERL=... -DPROGRAM=<executable> -DNAME=<one line>
#         -DVERSION=<version> -DOUTPUT=<page>.1.gz [-DCOMMANDS=ON] -P manpage.cmake
# With COMMANDS, the page also holds the help of every command the program's help lists
# under "Commands:" (nz330-cli COMMAND --help), each as a subsection of COMMANDS that man
# fills to the reader's terminal (command-help.pl). The page is UTF-8, as the help is.
get_filename_component(_dir "${PROGRAM}" DIRECTORY)
get_filename_component(_name "${PROGRAM}" NAME)
get_filename_component(_out_dir "${OUTPUT}" DIRECTORY)
string(REGEX REPLACE "\\.gz$" "" _page "${OUTPUT}")
file(MAKE_DIRECTORY "${_out_dir}")

# Run as a user runs it, by its name from PATH, and with no display: the help needs none.
set(ENV{PATH} "${_dir}:$ENV{PATH}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(ENV{LC_ALL} C.UTF-8)

set(_include_args)
if(COMMANDS)
    execute_process(COMMAND "${_name}" --lang en --help OUTPUT_VARIABLE _help
                    RESULT_VARIABLE _status)
    if(NOT _status EQUAL 0)
        message(FATAL_ERROR "${_name} --help failed: ${_status}")
    endif()
    string(REGEX MATCH "\nCommands:\n(  [^\n]*\n)+" _block "${_help}")
    string(REGEX MATCHALL "\n  [a-z][a-z-]*" _commands "${_block}")
    set(_include "[COMMANDS]\n")
    foreach(_command IN LISTS _commands)
        string(STRIP "${_command}" _command)
        execute_process(COMMAND "${_name}" --lang en "${_command}" --help
                        COMMAND "${PERL}" "${CMAKE_CURRENT_LIST_DIR}/command-help.pl"
                                "${_name} ${_command}"
                        OUTPUT_VARIABLE _text RESULTS_VARIABLE _statuses)
        if(NOT _statuses STREQUAL "0;0")
            message(FATAL_ERROR "${_name} ${_command} --help failed: ${_statuses}")
        endif()
        string(APPEND _include "${_text}")
    endforeach()
    file(WRITE "${_page}.include" "${_include}")
    set(_include_args "--include=${_page}.include")
endif()

execute_process(
    COMMAND "${HELP2MAN}" --no-info --section=1 "--name=${NAME}" "--help-option=--lang en --help"
            --locale=C.UTF-8
            "--version-string=${VERSION}" ${_include_args} "--output=${_page}" "${_name}"
    RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
    message(FATAL_ERROR "help2man ${_name} failed: ${_status}")
endif()
# A second usage line of the help ("       nz330-cli COMMAND --help") belongs to the synopsis,
# where help2man takes only the first.
file(READ "${_page}" _roff)
string(REPLACE "-" "\\\\-" _roff_name "${_name}")
if(_roff MATCHES "\n\\.SH DESCRIPTION\n\\.IP\n(${_roff_name} [^\n]*)\n")
    string(REPLACE "${CMAKE_MATCH_0}" "\n.br\n${CMAKE_MATCH_1}\n.SH DESCRIPTION\n" _roff "${_roff}")
endif()
# The page says it is UTF-8, so that man reads "Język" and "→" as they are written.
file(WRITE "${_page}" "'\\\" -*- coding: UTF-8 -*-\n${_roff}")
execute_process(COMMAND gzip -9nf "${_page}" RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
    message(FATAL_ERROR "gzip ${_page} failed: ${_status}")
endif()
