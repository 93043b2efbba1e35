// Which of a beast's two attacks, which it makes in turn, has landed.
#pragma once

enum class eAttackHand { OnAttackA, OnAttackB };
