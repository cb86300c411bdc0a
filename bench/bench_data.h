#pragma once

class Gradebook;

// Fills `book` with a deterministic class of `students` x `grades`: six
// categories (two dropping their lowest), extra credit, curves, a letter
// table, and entries that mix numbers, letters, blanks, invalid texts and
// numbers with a note. The same arguments always give the same book.
void MakeBenchGradebook(Gradebook& book, int students, int grades);
