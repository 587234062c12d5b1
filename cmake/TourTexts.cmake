# SPDX-License-Identifier: GPL-3.0-or-later
# Run as `cmake -DTOUR=resources/tour.json -DOUT=file.cpp -P TourTexts.cmake`: writes the
# tour's titles and texts as TRANSLATABLE("Tour", …) lines, so that lupdate, which reads
# no JSON, collects them with the rest of the application's texts.
file(READ ${TOUR} tour)
string(JSON count LENGTH "${tour}")
set(lines "// Generated from tour.json for lupdate; not compiled.\n")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  foreach(key title text)
    string(JSON value GET "${tour}" ${index} ${key})
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    string(APPEND lines "TRANSLATABLE(\"Tour\", \"${value}\");\n")
  endforeach()
endforeach()
file(WRITE ${OUT} "${lines}")
