# The web build: the program compiled to WebAssembly, matches.js and
# matches.wasm, and beside them a page folder, build-web/page, that any
# static host serves as it is: the page, the terminal (xterm.js, pinned by
# web/package-lock.json and installed with npm ci), the licences, the icon,
# the manifest and the service worker that keeps it all for offline play.
set_target_properties(matches PROPERTIES SUFFIX .js)
target_link_options(matches PRIVATE
    # Reads and writes wait on the page's promises.
    -sASYNCIFY
    # Memory grows with the board, up to a bound; past it an allocation
    # fails, and the game says so as it does everywhere.
    -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=512MB
    # The page starts the program with the command line of its address,
    # and learns its status at the end.
    -sMODULARIZE=1 -sEXPORT_NAME=createMatches -sINVOKE_RUN=0
    -sEXIT_RUNTIME=1 "-sEXPORTED_RUNTIME_METHODS=['callMain']"
    -sENVIRONMENT=web -sFILESYSTEM=0)

find_program(MATCHES_NPM npm REQUIRED)
set(npm_dir ${CMAKE_CURRENT_BINARY_DIR}/npm)
set(xterm ${npm_dir}/node_modules/@xterm/xterm)
add_custom_command(OUTPUT ${xterm}/lib/xterm.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${npm_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/package.json
            ${PROJECT_SOURCE_DIR}/web/package-lock.json ${npm_dir}
    COMMAND ${MATCHES_NPM} ci --ignore-scripts --no-audit --no-fund
            --prefix ${npm_dir}
    DEPENDS web/package.json web/package-lock.json
    COMMENT "npm ci: the terminal of the page"
    VERBATIM)

# The page's icon is the program's: its 256 px image, and the icon itself.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(icon ${PROJECT_SOURCE_DIR}/icon/matches.ico)

# The page's own files: web/FILE is FILE in the page folder.
set(page_files
    index.html page.css manifest.webmanifest
    js/from-file.js js/page.js js/editor.js js/game.js js/fit.js
    js/line.js js/spoken.js js/numbers.js js/widths.js
    js/texts.js js/wcwidth.js js/shell.js js/adler32.js js/keys.js js/typed.js)
set(page ${CMAKE_CURRENT_BINARY_DIR}/page)
set(copies)
set(sources)
foreach(file IN LISTS page_files)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy
         ${PROJECT_SOURCE_DIR}/web/${file} ${page}/${file})
    list(APPEND sources web/${file})
endforeach()
# Made anew each time, so that it holds no file of an older page, which
# the service worker would keep too.
add_custom_target(web_page ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${page}/xterm ${page}/js
    ${copies}
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} $<TARGET_FILE:matches>
            $<TARGET_FILE_DIR:matches>/matches.wasm ${page}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE
            ${page}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${xterm}/lib/xterm.js
            ${xterm}/css/xterm.css ${page}/xterm
    COMMAND ${CMAKE_COMMAND} -E copy ${xterm}/LICENSE ${page}/xterm/LICENSE.txt
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/web/icon.py ${icon}
            ${page}/matches.png
    # Last, since it names every other file and their digest.
    COMMAND ${CMAKE_COMMAND} -DPAGE=${page}
            -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/service-worker.js.in
            -P ${CMAKE_CURRENT_LIST_DIR}/service-worker.cmake
    DEPENDS matches ${xterm}/lib/xterm.js
            ${sources} web/icon.py web/service-worker.js.in
            web/service-worker.cmake ${icon}
    COMMENT "The page folder: ${page}"
    VERBATIM)
