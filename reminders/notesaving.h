#pragma once

class NoteStore;
class TmyDataBase;

// Saves the notes and tells the user which of their changes another workstation's
// change of the same note kept from being written. false after a failure (reported).
bool saveNotesAndTell(NoteStore& notes, TmyDataBase& dataModule);
