# Writes the catalogue template from the texts of the game and the server's reasons, in their tap wording, and
# merges it into every translated catalogue. Run through the target catalogue-template.
#   -DSOURCE_DIR=... -DTOOL=<ostrevan-catalogue> -DWORK_DIR=<scratch folder>
set(locale ${SOURCE_DIR}/content/locale)
set(template ${locale}/ostrevan.pot)
set(raw ${WORK_DIR}/code.pot)
set(swapped ${WORK_DIR}/tapwords.pot)
file(MAKE_DIRECTORY ${WORK_DIR})
file(REMOVE ${raw})

set(common --language=C++ --from-code=UTF-8 --no-wrap --add-location=file --package-name=Ostrevan
    --directory=${SOURCE_DIR} --output=${raw} --add-comments=TRANSLATORS:)

function(extract)
    execute_process(COMMAND xgettext ${common} ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The game: every text marked by `_` or `N_`.
file(GLOB_RECURSE code RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(SORT code)
extract(--keyword= --keyword=_ --keyword=_n:1,2 --keyword=N_ ${code})
# The server: its reasons reach the player through `_`. Every text of Reasons.h is one, and so is the second
# argument of each `require`.
extract(--join-existing --extract-all server/Reasons.h)
file(GLOB server RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/server/*.cpp)
list(SORT server)
extract(--join-existing --keyword= --keyword=require:2 ${server})

# The game looks texts up in their tap wording, so that is the wording of the ids; texts that become one are merged.
execute_process(COMMAND ${TOOL} tap-words ${raw} ${swapped} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND msguniq --no-wrap --output-file=${template} ${swapped} COMMAND_ERROR_IS_FATAL ANY)
# The game fills its own placeholders, and a plain percent sign before a word ("+100% drell") is no C directive:
# the catalogue test checks the placeholders of every translation, so the C-format flags that xgettext guesses go.
file(READ ${template} text)
string(REPLACE "#, c-format\n" "" text "${text}")
file(WRITE ${template} "${text}")

# Translations that are kept go on; an id that changed keeps a guess, marked fuzzy, for the translator to check.
file(GLOB catalogues ${locale}/*.po)
foreach(catalogue ${catalogues})
    cmake_path(GET catalogue STEM name)
    if(name STREQUAL "en_us")
        continue()  # English needs no translation
    endif()
    execute_process(COMMAND msgmerge --quiet --update --backup=none --no-wrap --add-location=file ${catalogue} ${template}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
