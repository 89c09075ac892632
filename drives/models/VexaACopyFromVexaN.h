#pragma once
// The copy of a VexaN drive's parameters into a drive of the analog line (VexaA, VexaAD):
// each analog parameter taken from the VexaN parameter of the same name, given a fixed
// value, or taken with a few characters changed, in the order of the table.

class VexaADrive;
class VexaNetworkDrive;

// The source's values as they were last read.
void CopyParametersFromVexaN(VexaADrive& to, VexaNetworkDrive& from);
