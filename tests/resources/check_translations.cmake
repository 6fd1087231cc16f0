# Checks that every translation catalogue is complete, by the translation tools' own report:
# lupdate run over the sources on a copy of the catalogue must find no text that the catalogue
# lacks and none that the sources no longer have, and lrelease must then find every message
# finished. Run as: cmake -DLUPDATE=... -DLRELEASE=... -DSOURCE_LIST=<file of sources>
#   -DTS_FILES=<a;b> -DOPTIONS=<lupdate options> -DWORK_DIR=... -P check_translations.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failed FALSE)
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})

    execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCE_LIST} -ts ${copy}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    set(report "${out}${err}")
    message(STATUS "lupdate ${name}:\n${report}")
    if(NOT rc EQUAL 0)
        message(SEND_ERROR "${name}: lupdate failed (${rc})")
        set(failed TRUE)
    elseif(NOT report MATCHES "Found [0-9]+ source text\\(s\\) \\(0 new and [0-9]+ already existing\\)")
        message(SEND_ERROR "${name}: the sources hold texts the catalogue lacks (run the "
            "update_translations target and translate them)")
        set(failed TRUE)
    endif()
    if(report MATCHES "Removed [1-9][0-9]* obsolete")
        message(SEND_ERROR "${name}: the catalogue holds texts the sources no longer have")
        set(failed TRUE)
    endif()

    execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK_DIR}/${name}.qm
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    set(report "${out}${err}")
    message(STATUS "lrelease ${name}:\n${report}")
    if(NOT rc EQUAL 0 OR NOT report MATCHES "\\([0-9]+ finished and 0 unfinished\\)"
       OR report MATCHES "Ignored [0-9]+ untranslated")
        message(SEND_ERROR "${name}: not every message has a finished translation")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "translation catalogues incomplete")
endif()
