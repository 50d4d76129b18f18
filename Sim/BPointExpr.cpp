/*
 * Decides whether a breakpoint expression fires by running its postfix tokens over a small stack
 * of truth values, then passing a true result through a hit counter. The counters sit outside the
 * objects and are picked by id, so expressions with equal ids share one.
 */
#include "BPointExpr.h"

#include <algorithm>

#include "BPoint.h"

BPointExpr bpExpressions[MAX_BP_EXPRS];
int bpCountCond[MAX_BP_COUNTERS];

namespace {

// The range check comes before the copy, so a refused list changes nothing; n of 0 is accepted and
// empties the list.
bool copy_in(int *list, int &count, const int *tokens, int n) {
  if (n < 0 || n > MAX_BP_TOKENS) return false;
  std::copy(tokens, tokens + n, list);
  count = n;
  return true;
}

}  // namespace

bool BPointExpr::setPostfixExpr(const int *tokens, int n) { return copy_in(postfix_expr, p_count, tokens, n); }

void BPointExpr::getPostfixExpr(int *out, int &n) const {
  std::copy(postfix_expr, postfix_expr + p_count, out);
  n = p_count;
}

bool BPointExpr::setInfixExpr(const int *tokens, int n) { return copy_in(infix_expr, i_count, tokens, n); }

void BPointExpr::getInfixExpr(int *out, int &n) const {
  std::copy(infix_expr, infix_expr + i_count, out);
  n = i_count;
}

bool BPointExpr::isBreak() {
  if (!isEnab) return false;
  // At most MAX_BP_TOKENS operands can ever be on the stack.
  bool stack[MAX_BP_TOKENS];
  int depth = 0;
  bool wellFormed = p_count > 0;
  // Tokens {3, 5, BP_AND} take depth through 1, 2 and back to 1, leaving the one result.
  for (int i = 0; i < p_count && wellFormed; i++) {
    const int t = postfix_expr[i];
    if (t >= 0 && t < MAX_BPOINTS) {
      stack[depth++] = breakPoints[t].isBreak();
    } else if (depth < 2) {
      wellFormed = false;  // an operator without two operands
    } else {
      const bool b = stack[--depth], a = stack[--depth];
      stack[depth++] = t == BP_AND ? (a && b) : t == BP_OR ? (a || b) : false;
    }
  }
  // An empty or unbalanced expression, or an id outside the counters, never fires.
  if (!wellFormed || depth != 1 || id < 0 || id >= MAX_BP_COUNTERS) {
    isBrk = false;
    return false;
  }
  // With count 3, true results raise the counter to 1, 2, 3; the third fires and the reset starts
  // the next round.
  if (stack[0]) bpCountCond[id]++;
  isBrk = count == bpCountCond[id];
  if (isBrk) bpCountCond[id] = 0;
  return isBrk;
}
