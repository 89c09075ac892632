#pragma once
// What the drive objects of the Vexa lines do alike: their name attribute and the edition
// switches they follow (the reset and the off-line attach of pages are drive_rules').

class TzStringAttribute;

namespace vexa_drive {

// "Drive Name" (parameter 951): at most 32 characters, unique, "Drive" at first.
void DefineDriveName(TzStringAttribute& name);

// The edition and option of the command line that change what the drives show.
bool HbrEdition();
// The ZYN and Dravo editions ("ZYN"/"zyn", "Dravo"/"dravo").
bool ZynEdition();
bool DravoEdition();
bool LinearOption();
// The SORN option: the VexaND group pages report comma-separated records.
bool SornOption();

} // namespace vexa_drive
