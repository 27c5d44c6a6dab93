# Writes the page's service worker, run as cmake -P with PAGE (the page
# folder) and TEMPLATE: it keeps every file of the folder, under a cache
# named after their digest.
file(GLOB_RECURSE files RELATIVE ${PAGE} ${PAGE}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(digests "")
set(PAGE_FILES "")
foreach(name IN LISTS files)
    file(SHA256 ${PAGE}/${name} digest)
    string(APPEND digests "${digest} ${name}\n")
    string(APPEND PAGE_FILES "\n  '${name}',")
endforeach()
string(APPEND PAGE_FILES "\n")
string(SHA256 PAGE_DIGEST "${digests}")
string(SUBSTRING ${PAGE_DIGEST} 0 16 PAGE_DIGEST)
configure_file(${TEMPLATE} ${PAGE}/service-worker.js @ONLY)
