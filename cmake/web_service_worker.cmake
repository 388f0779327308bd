# Writes the page's service worker (web/service_worker.js) with the files it caches and
# a hash of their content, so that every build with other content gets a cache of its
# own and the old one is deleted. Run as a script:
#   cmake -DTEMPLATE=... -DOUTPUT=... -DFOLDER=... -DFILES=a,b,c -DPACK_LIST=... -P web_service_worker.cmake
# FILES are cached at install; PACK_LIST (scripts/web-pack.py) adds the asset packs, a
# line "cached NAME" (at install too) or "on-demand NAME" (once the page asks for it).
# All are names below FOLDER, as the page asks for them.
string(REPLACE "," ";" FILES "${FILES}")
set(ON_DEMAND "")
file(STRINGS ${PACK_LIST} pack_lines)
foreach(line ${pack_lines})
  string(REGEX MATCH "^(cached|on-demand) (.+)$" matched "${line}")
  if(CMAKE_MATCH_1 STREQUAL "cached")
    list(APPEND FILES ${CMAKE_MATCH_2})
  else()
    list(APPEND ON_DEMAND ${CMAKE_MATCH_2})
  endif()
endforeach()
set(hashes "")
set(cached "'./'")
set(on_demand "")
foreach(name ${FILES} ${ON_DEMAND})
  file(SHA256 ${FOLDER}/${name} hash)
  string(APPEND hashes "${name}:${hash}\n")
endforeach()
foreach(name ${FILES})
  string(APPEND cached ", '${name}'")
endforeach()
foreach(name ${ON_DEMAND})
  if(on_demand)
    string(APPEND on_demand ", ")
  endif()
  string(APPEND on_demand "'${name}'")
endforeach()
string(SHA256 content_hash "${hashes}")
string(SUBSTRING ${content_hash} 0 16 ZORBLAT_CONTENT_HASH)
set(ZORBLAT_CACHED_FILES "${cached}")
set(ZORBLAT_ON_DEMAND_FILES "${on_demand}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
