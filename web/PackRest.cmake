cmake_minimum_required(VERSION 3.25)
# cmake -P: packs every generated game file that the first download leaves out into the
# page's second download (makeover-rest.data, with its loader makeover-rest.js).
# -DASSETS=folder -DFIRST=list file -DPACKAGER=file_packager.py -DOUT=page folder
file(STRINGS ${FIRST} first REGEX "^[^#]")
file(GLOB files RELATIVE ${ASSETS} ${ASSETS}/*)
set(args)
foreach(name ${files})
  if(NOT IS_DIRECTORY ${ASSETS}/${name} AND NOT name IN_LIST first)
    list(APPEND args "${ASSETS}/${name}@/assets/${name}")
  endif()
endforeach()
execute_process(
  COMMAND python3 ${PACKAGER} ${OUT}/makeover-rest.data --preload ${args} --js-output=${OUT}/makeover-rest.js
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the page's second download could not be packed")
endif()
