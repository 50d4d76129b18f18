| Hand-written expansion of while.X68 in plain instructions, for GNU as.
| CMP with an immediate source is written as words: GNU as would pick CMPI.
	moveq #0,%d0
L_10000000:
	.word 0xB07C,10
	bge.w L_10000001
	addq.w #1,%d0
	bra.s L_10000000
L_10000001:
L_10000002:
	beq.s L_10000003
	cmp.w %d2,%d1
	beq.w L_10000004
L_10000003:
	addq.w #1,%d1
	bra.s L_10000002
L_10000004:
L_10000005:
	nop
	bra.s L_10000005
L_10000006:
L_10000007:
	.word 0xB03C,0
	beq.w L_10000008
	.word 0xB27C,0
	beq.w L_10000008
	subq.w #1,%d0
	bra.s L_10000007
L_10000008:
