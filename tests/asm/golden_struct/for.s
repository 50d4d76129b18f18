| Hand-written expansion of for.X68 in plain instructions, for GNU as.
| CMP with an immediate source is written as words: GNU as would pick CMPI.
	move.w #1,%d1
	bra.s L_20000001
L_20000000:
	addq.w #1,%d1
L_20000001:
	.word 0xB27C,10
	bgt.w L_20000002
	add.w %d1,%d0
	bra.s L_20000000
L_20000002:
	move.l %d3,%d2
	bra.s L_20000004
L_20000003:
	subq.l #2,%d2
L_20000004:
	.word 0xB4BC,0,0
	blt.s L_20000005
	nop
	bra.s L_20000003
L_20000005:
	move.w %d5,%d4
	bra.s L_20000007
L_20000006:
	addq.w #1,%d4
L_20000007:
	cmp.w %d6,%d4
	bgt.w L_20000008
	nop
	bra.s L_20000006
L_20000008:
