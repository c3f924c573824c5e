vorlan_fuzz_target(ckg LIBS vorlan_project)
