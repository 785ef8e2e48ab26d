# Bubble sort of 3000 integers: two nested loops over an array.
N = 3000
t = [0] * (N + 1)
for i in range(1, N + 1):
    t[i] = (i * 7919) % 3001
for i in range(N - 1, 0, -1):
    for j in range(1, i + 1):
        if t[j] > t[j + 1]:
            x = t[j]
            t[j] = t[j + 1]
            t[j + 1] = x
s = 0
for i in range(1, N + 1):
    s = s + t[i] * i
print(t[1], t[N], s)
