#pragma once
// The candidate-teacher uses (UsosProf of the teacher-subject lines) counted
// again from the sessions in memory.
//
// The rule is the one the generation keeps while it assigns candidate
// teachers: an undetermined-teacher line holds one use of its chosen teacher,
// in its teacher-subject line, for as long as any of its sessions carries that
// teacher (placed or not). Readers of a document call this after the sessions
// are in memory, so the uses stored in the file never add up with the count;
// manual editing may call it after any change that gives or takes chosen
// teachers.

namespace zel {

// Every UsosProf entry to 0, then one use per line and chosen teacher: in the
// teacher-subject line of the line's first session with a valid
// IndiceAsigProf, the first of its ten slots that names the teacher.
void RecuentaUsosProf();

}  // namespace zel
