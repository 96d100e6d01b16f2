#pragma once

// Fills an empty or partly filled data folder with what the pages expect on a
// first start: the template profile folder "system/DEF PROFILE" (factory
// lighting record, no custom colours, six patterns, no key assignments), the
// profile folders "PROFILE 1".."PROFILE 6" copied from it and
// "system/profile_connect.ini" linking slot N to "PROFILE N". The profile
// folders and links are made only while no profile_connect.ini exists, so a
// user's renamed or deleted folders are not brought back. Existing files are
// never overwritten. First, the temporaries that writes cut short by a kill
// left where the program writes in the data folder are removed (see
// remove_whole_file_temporaries). Call once at
// start-up, after data_folder is set and the single-instance guard is held;
// false when data_folder is not absolute or a file could not be written.
bool prepare_data_folder();
