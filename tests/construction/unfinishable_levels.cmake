# Levels that cannot finish fail --validate: a copy of the shipped assets with one thing broken
# on each level's path (a finishing trigger taken out of a level and out of a machine, a
# trigger's reference and a manager reference left empty) is refused, and each fault names the
# field and the level.
# Run as: cmake -DGROUNDWORK=... -DASSETS=... -DWORK=... -P unfinishable_levels.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK})

function(break_file file from to)
  file(READ ${WORK}/${file} text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} no longer holds '${from}': update this test")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${WORK}/${file} "${text}")
endfunction()

break_file(prefabs/construction/levels/Level00.json "{\"type\": \"level1trigger\"}" "{\"type\": \"Rigidbody\"}")
break_file(scenes/construction.json "\"truckSnow\": \"@truckSnowLoad\", " "")
break_file(scenes/construction.json "\"cuttermoveControls\": \"@cutterMove\"," "")
break_file(scenes/construction.json "{\"type\": \"mudtrigger\", \"fields\": {\"sandParticles\": \"@sandSpray\", \"asphaltParticles\": \"@asphaltSpray\", \"asphalttexture\": \"textures/ground/asphalt.png\"}}" "{\"type\": \"AudioSource\"}")

execute_process(COMMAND ${GROUNDWORK} --validate ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(status EQUAL 0)
  message(FATAL_ERROR "--validate passed a scene whose levels cannot finish:\n${out}")
endif()
foreach(expected
    "gamemanager.levels[0]: level index 0 is finished by a level1trigger, and /Levels/Level00 holds none"
    "gamemanager.levels[2]: /Levels/Level02/ParkingTrigger truckparkingtrigger.truckSnow is empty; level index 2 needs it"
    "gamemanager.cuttermoveControls: is empty; level index 3 needs it"
    "gamemanager.cars[16]: level index 16 is finished by a mudtrigger, and /Machines/SandThrower holds none"
    "gamemanager.cars[18]: level index 18 is finished by a mudtrigger, and /Machines/SandThrower holds none"
    " files checked, 5 faults")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--validate did not report '${expected}':\n${out}${err}")
  endif()
endforeach()
