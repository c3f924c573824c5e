vorlan_fuzz_target(ini LIBS vorlan_resources)
