find_package(Qt6 REQUIRED COMPONENTS Widgets)
find_package(Qt6 QUIET COMPONENTS Multimedia)

file(GLOB VANTOR_QT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/qt/*.cpp)
list(REMOVE_ITEM VANTOR_QT_SOURCES ${CMAKE_SOURCE_DIR}/src/qt/main.cpp)
add_library(vantor_qt STATIC ${VANTOR_QT_SOURCES})
target_link_libraries(vantor_qt PUBLIC vantor_core Qt6::Widgets)
# Under X11 the windows tell the window manager themselves which title-bar buttons they have.
find_package(X11 QUIET)
if(X11_xcb_FOUND)
    target_link_libraries(vantor_qt PUBLIC X11::xcb)
    target_compile_definitions(vantor_qt PRIVATE VANTOR_HAVE_XCB=1)
endif()

add_executable(vantor ${CMAKE_SOURCE_DIR}/src/qt/main.cpp)
target_link_libraries(vantor PRIVATE vantor_qt)
set_target_properties(vantor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VANTOR_GAME_DIR})

# Music is a module beside the program, loaded at the first music played: with music off the
# program maps none of the sound libraries. Without Qt Multimedia there is no module, and the
# game is silent.
if(Qt6Multimedia_FOUND)
    add_library(vantor_music MODULE ${CMAKE_SOURCE_DIR}/src/qt/music/music_module.cpp)
    target_include_directories(vantor_music PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(vantor_music PRIVATE Qt6::Multimedia)
    set_target_properties(vantor_music PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${VANTOR_GAME_DIR})
    add_dependencies(vantor vantor_music)
endif()

# The drawing code the picture tools share (and the test of the pictures).
set(VANTOR_PICTURE_ART_SOURCES
    ${CMAKE_SOURCE_DIR}/tools/pictures/picture_kit.cpp ${CMAKE_SOURCE_DIR}/tools/pictures/picture_kit.h
    ${CMAKE_SOURCE_DIR}/tools/pictures/card_art.cpp ${CMAKE_SOURCE_DIR}/tools/pictures/card_art.h
    ${CMAKE_SOURCE_DIR}/tools/pictures/portraits.cpp ${CMAKE_SOURCE_DIR}/tools/pictures/portraits.h)
add_library(vantor_picture_art STATIC ${VANTOR_PICTURE_ART_SOURCES})
target_include_directories(vantor_picture_art PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(vantor_picture_art PUBLIC Qt6::Gui)

# Our own card pictures (title background, logo, card backs, placeholders by kind), drawn at
# build time into the program folder; drawn again only when the drawing tool changes.
add_executable(vantor_make_pictures ${CMAKE_SOURCE_DIR}/tools/make_pictures.cpp)
target_link_libraries(vantor_make_pictures PRIVATE vantor_picture_art)
set(VANTOR_CARD_PIC_DIR ${VANTOR_GAME_DIR}/CARD_PIC)
set(VANTOR_MADE_PICTURES BG_TAVIK2.JPG TITLE_LOGO.JPG BACK.JPG BACK_S.JPG)
foreach(kind NOR EFF FUS RIT MAG TRA)
    list(APPEND VANTOR_MADE_PICTURES NP_${kind}.JPG NP_${kind}_S.JPG)
endforeach()
foreach(pack a b c d e f)
    list(APPEND VANTOR_MADE_PICTURES pack_${pack}.jpg)
endforeach()
list(TRANSFORM VANTOR_MADE_PICTURES PREPEND ${VANTOR_CARD_PIC_DIR}/
     OUTPUT_VARIABLE VANTOR_MADE_PICTURE_FILES)
add_custom_command(
    OUTPUT ${VANTOR_MADE_PICTURE_FILES}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:vantor_make_pictures> ${VANTOR_CARD_PIC_DIR}
    DEPENDS vantor_make_pictures
    COMMENT "Drawing the card pictures")
add_custom_target(card_pictures ALL DEPENDS ${VANTOR_MADE_PICTURE_FILES})

# Every card's own picture, large and small, under the names of the card table. The tool reads
# the table through the game core; the pictures are drawn again when the table or the drawing
# changes, not at every change of the core (the tool is only built before it runs).
add_executable(vantor_make_card_pictures ${CMAKE_SOURCE_DIR}/tools/make_card_pictures.cpp)
target_link_libraries(vantor_make_card_pictures PRIVATE vantor_core vantor_picture_art)
file(GLOB VANTOR_CARD_TABLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/cards/*.tsv)
set(VANTOR_CARD_ART_STAMP ${CMAKE_BINARY_DIR}/generated/card_art.stamp)
add_custom_command(
    OUTPUT ${VANTOR_CARD_ART_STAMP}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:vantor_make_card_pictures> ${VANTOR_CARD_PIC_DIR} ${VANTOR_CARD_ART_STAMP}
    DEPENDS ${VANTOR_CARD_TABLES} ${CMAKE_SOURCE_DIR}/tools/make_card_pictures.cpp
            ${VANTOR_PICTURE_ART_SOURCES}
    COMMENT "Drawing every card's picture")
add_custom_target(card_art ALL DEPENDS ${VANTOR_CARD_ART_STAMP})
add_dependencies(card_art vantor_make_card_pictures)
add_dependencies(card_pictures card_art)

# The world's pictures (the city map, the new-game host and the story's backgrounds), drawn the
# same way into the character-picture folder. The host's file name is the game's constant.
add_executable(vantor_make_world_pictures ${CMAKE_SOURCE_DIR}/tools/make_world_pictures.cpp)
target_link_libraries(vantor_make_world_pictures PRIVATE vantor_picture_art)
file(STRINGS ${CMAKE_SOURCE_DIR}/src/world/character_pictures.h VANTOR_HOST_LINE
     REGEX "kHostPicture = \"[A-Z0-9_]+\\.JPG\"")
string(REGEX REPLACE ".*\"([A-Z0-9_]+\\.JPG)\".*" "\\1" VANTOR_HOST_PICTURE "${VANTOR_HOST_LINE}")
set(VANTOR_CHAR_PIC_DIR ${VANTOR_GAME_DIR}/CHAR_PIC)
set(VANTOR_WORLD_PICTURE_FILES ${VANTOR_CHAR_PIC_DIR}/MAINMAP.JPG
                               ${VANTOR_CHAR_PIC_DIR}/${VANTOR_HOST_PICTURE})
# The story's backgrounds, as the drawing tool names them (a new one configures again).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/tools/make_world_pictures.cpp)
file(STRINGS ${CMAKE_SOURCE_DIR}/tools/make_world_pictures.cpp VANTOR_STORY_BACKGROUND_LINES
     REGEX "\"STBG[0-9][0-9]\\.JPG\"")
foreach(line ${VANTOR_STORY_BACKGROUND_LINES})
    string(REGEX MATCHALL "STBG[0-9][0-9]\\.JPG" names "${line}")
    foreach(name ${names})
        list(APPEND VANTOR_WORLD_PICTURE_FILES ${VANTOR_CHAR_PIC_DIR}/${name})
    endforeach()
endforeach()
add_custom_command(
    OUTPUT ${VANTOR_WORLD_PICTURE_FILES}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:vantor_make_world_pictures> ${VANTOR_CHAR_PIC_DIR}
            ${VANTOR_HOST_PICTURE}
    DEPENDS vantor_make_world_pictures ${CMAKE_SOURCE_DIR}/src/world/character_pictures.h
    COMMENT "Drawing the world pictures")
add_custom_target(world_pictures ALL DEPENDS ${VANTOR_WORLD_PICTURE_FILES})

# The duelists' portraits, as the cast describes them, under the names the character-picture
# table and the story chapters use; drawn again when the cast, the story or the drawing changes.
add_executable(vantor_make_portraits ${CMAKE_SOURCE_DIR}/tools/make_portraits.cpp)
target_link_libraries(vantor_make_portraits PRIVATE vantor_core vantor_picture_art)
set(VANTOR_CAST ${CMAKE_SOURCE_DIR}/tools/content/cast.py)
file(GLOB VANTOR_STORY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/custom/*.txt)
set(VANTOR_PORTRAITS_STAMP ${CMAKE_BINARY_DIR}/generated/portraits.stamp)
add_custom_command(
    OUTPUT ${VANTOR_PORTRAITS_STAMP}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:vantor_make_portraits> ${VANTOR_CHAR_PIC_DIR} ${VANTOR_CAST}
            ${VANTOR_PORTRAITS_STAMP}
    DEPENDS ${VANTOR_CAST} ${VANTOR_STORY_SCRIPTS} ${CMAKE_SOURCE_DIR}/tools/make_portraits.cpp
            ${CMAKE_SOURCE_DIR}/src/world/character_pictures.cpp ${VANTOR_PICTURE_ART_SOURCES}
    COMMENT "Drawing the duelists' portraits")
add_custom_target(portraits ALL DEPENDS ${VANTOR_PORTRAITS_STAMP})
add_dependencies(portraits vantor_make_portraits)
add_dependencies(world_pictures portraits)

# The developer driver that saves the duel board in mid-duel (scripts/board_screenshot.sh). Built
# with the front end, so that a change to the core it calls breaks the build, not the script.
add_executable(vantor_board_shot ${CMAKE_SOURCE_DIR}/tools/board_shot.cpp)
target_link_libraries(vantor_board_shot PRIVATE vantor_qt)
