// Breakpoint expressions: conditions combined with AND and OR, with a hit count.
#ifndef SIM_BPOINTEXPR_H
#define SIM_BPOINTEXPR_H

#include <string>

// Tokens of an expression: 0-99 a breakpoint number, then the two operators.
enum { BP_AND = 100, BP_OR = 101 };
constexpr int MAX_BP_TOKENS = 10;

class BPointExpr {
  int id = 0;                       // number, also the index into bpCountCond
  int postfix_expr[MAX_BP_TOKENS];  // the expression in postfix order
  int p_count = 0;
  int infix_expr[MAX_BP_TOKENS];    // as the user wrote it; kept, never evaluated
  int i_count = 0;
  std::string expr;                 // the expression's text
  int count = 0;                    // fire on every count-th time it is true
  bool isBrk = false;               // result of the last evaluation
  bool isEnab = false;

 public:
  int getId() const { return id; }
  void setId(int v) { id = v; }
  // Token lists hold at most MAX_BP_TOKENS; a longer (or negative) count is
  // refused and the list is left as it was. false when refused.
  bool setPostfixExpr(const int *tokens, int n);
  // out must have room for MAX_BP_TOKENS tokens.
  void getPostfixExpr(int *out, int &n) const;
  bool setInfixExpr(const int *tokens, int n);
  void getInfixExpr(int *out, int &n) const;
  const std::string &getExprString() const { return expr; }
  void setExprString(const std::string &s) { expr = s; }
  int getCount() const { return count; }
  void setCount(int v) { count = v; }
  bool isEnabled() const { return isEnab; }
  void isEnabled(bool v) { isEnab = v; }
  // Evaluates the expression and counts it; true when it fires.
  bool isBreak();
};

constexpr int MAX_BP_EXPRS = 50;
constexpr int MAX_BP_COUNTERS = 100;
extern BPointExpr bpExpressions[MAX_BP_EXPRS];  // breakpoint expressions
extern int bpCountCond[MAX_BP_COUNTERS];        // times each expression was true, by its id

#endif
