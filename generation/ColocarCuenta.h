#pragma once
// A running count of the unplaced real sessions of the stack, by index, kept
// up to date by the generation's own placements and removals so that the
// progress shown before every ring costs no walk over the whole stack.
//
// The engine places and removes rings through PonAnilloMotor and
// QuitaAnilloMotor, which note the change. Anything else that may change
// placements or which sessions are real (loading, a regeneration, a re-deal
// of a flexible connection, applying a combination) calls
// InvalidarCuentaSinColocar; the next query recounts once.

namespace zel {

// PonAnillo / QuitaAnillo, noting the ring's members in the count and the
// ring for the advanced score kept during the run (AnotarAnilloPuntuado).
[[nodiscard]] int PonAnilloMotor(int s, int inicio);
int QuitaAnilloMotor(int s);

// Notes the current state of every real member of s's ring.
void AnotarAnillo(int s);

// Forgets the count; the next query recounts the whole stack.
void InvalidarCuentaSinColocar();

// Real unplaced sessions at indices desde..hasta (clipped to the stack).
int SinColocarEntre(int desde, int hasta);
// Real unplaced sessions of the whole stack.
int SinColocar();

}  // namespace zel
