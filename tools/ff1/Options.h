#pragma once

// Reading a subcommand's arguments: options that take a value ("--size 14"), and the plain
// arguments in between, in order.

#include "tools/ff1/Commands.h"

#include <functional>
#include <map>
#include <string>

using TOptionReaders = std::map<std::string, std::function<void(const std::string& Value)>>;

// Options that take no value ("--force"), each setting its flag.
using TFlagOptions = std::map<std::string, bool*>;

// Gives each option's value to its reader, sets each flag given and gives each plain argument to
// Plain. An option of none of them, or one without its value, is bad usage of Subcommand.
void ReadOptions(const TArguments& Arguments, const std::string& Subcommand,
                 const TOptionReaders& Options,
                 const std::function<void(const std::string& Argument)>& Plain,
                 const TFlagOptions& Flags = {});

// Raises unless FileName may be written: ff1 replaces a read-only file only when told --force.
void RefuseReadOnly(const std::string& FileName, bool Force);

// Value as a whole number from Least to Most; anything else is bad usage, told by Complaint.
int WholeNumber(const std::string& Value, int Least, int Most, const std::string& Complaint);

// A paragraph of the help, wrapped within 90 columns, and the blank line after it.
std::string Paragraph(const std::string& Text);
