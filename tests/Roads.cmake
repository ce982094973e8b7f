# Script roads: whole paths through the real menus and matches, headless, each on a fresh data
# directory (the tutorial pair shares one: the second start must see the first).
set(ROADS ${PROJECT_SOURCE_DIR}/scripts/roads)
set(RUN_ROAD bash ${PROJECT_SOURCE_DIR}/scripts/run_road.sh $<TARGET_FILE:dorvalo>)
add_test(NAME Road.FriendlyMatchToFullTime COMMAND ${RUN_ROAD} ${ROADS}/friendly_match.txt)
add_test(NAME Road.FriendlyRematch COMMAND ${RUN_ROAD} ${ROADS}/friendly_rematch.txt)
add_test(NAME Road.TutorialOnFirstStartOnly COMMAND ${RUN_ROAD} ${ROADS}/first_start.txt ${ROADS}/second_start.txt)
add_test(NAME Road.MenusByKeysAndPad COMMAND ${RUN_ROAD} ${ROADS}/keys_and_pad.txt)
add_test(NAME Road.LanguageSwitchedAndRemembered
         COMMAND ${RUN_ROAD} ${ROADS}/first_start.txt ${ROADS}/language_toggle.txt ${ROADS}/language_remembered.txt)
set_tests_properties(Road.FriendlyMatchToFullTime Road.FriendlyRematch Road.TutorialOnFirstStartOnly
                     Road.MenusByKeysAndPad Road.LanguageSwitchedAndRemembered PROPERTIES TIMEOUT 120)
